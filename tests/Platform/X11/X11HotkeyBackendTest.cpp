// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/X11/X11HotkeyBackend.h"

#include <gtest/gtest.h>

namespace {

// Runs two backends against a real X server to show that setGrabs returns the combinations it
// could not take instead of failing as a whole. A display that cannot be opened makes install fail
// and fill in the reason.
constexpr KeyCombo ctrlAltL{37, KeyCombo::control | KeyCombo::option};
constexpr KeyCombo ctrlAltJ{38, KeyCombo::control | KeyCombo::option};

HotkeyDisposition ignore(const HotkeyBackendEvent &)
{
    return HotkeyDisposition::pass;
}

TEST(X11HotkeyBackendTest, CombinationHeldByAnotherClientIsReportedNotFatal)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the headless desktop";
    X11HotkeyBackend first;
    X11HotkeyBackend second;
    QString reason;
    ASSERT_TRUE(first.install(ignore, &reason)) << reason.toStdString();
    ASSERT_TRUE(second.install(ignore, &reason)) << reason.toStdString();
    EXPECT_TRUE(first.setGrabs({ctrlAltL}).isEmpty());
    // The two returned entries fail for different causes: first already holds ctrlAltL, while key
    // code 63 has no X keysym to grab. ctrlAltJ is free and so is missing from the result.
    EXPECT_EQ(second.setGrabs({ctrlAltL, ctrlAltJ, {63, 0}}), (QList<KeyCombo>{ctrlAltL, {63, 0}}));

    // Once the first client lets go, the combination is free again.
    first.uninstall();
    EXPECT_FALSE(first.isInstalled());
    EXPECT_TRUE(second.setGrabs({ctrlAltL, ctrlAltJ}).isEmpty());
}

TEST(X11HotkeyBackendTest, NoDisplayIsAnErrorWithAReason)
{
    X11HotkeyBackend backend(QStringLiteral(":4242"));
    QString reason;
    EXPECT_FALSE(backend.install(ignore, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(backend.isInstalled());
}

} // namespace
