// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on the headless desktop's session bus; switches its accessibility off
// for a moment (these tests run alone).
#include "Platform/AtSpi/AtSpiBusProbe.h"
#include "Platform/AtSpi/AtSpiStatusWatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Flips the session's accessibility switch over D-Bus and counts the notices the watcher gives.
// The counter is never reset: it must be 0 before any change, 1 after switching off and 2 after
// switching on, so the steps depend on their order.
bool setEnabled(bool enabled)
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                                       u"org.freedesktop.DBus.Properties"_s, u"Set"_s);
    call << u"org.a11y.Status"_s << u"IsEnabled"_s << QVariant::fromValue(QDBusVariant(enabled));
    return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
}

} // namespace

TEST(AtSpiStatusWatcher, TellsWhenAccessibilityIsSwitchedOffAndOn)
{
    if (!AtSpiBusProbe::answers())
        GTEST_SKIP() << "needs the headless desktop's accessibility bus";
    int notices = 0;
    AtSpiStatusWatcher watcher([&] { ++notices; });
    // Runs the event loop, so that a notice caused merely by creating the watcher would be counted
    // before the check.
    QTest::qWait(200);
    EXPECT_EQ(notices, 0) << "nothing happened yet";

    ASSERT_TRUE(setEnabled(false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices == 1; }, 5000));
    ASSERT_TRUE(AtSpiBusProbe::switchOn());
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices == 2; }, 5000));
    EXPECT_TRUE(AtSpiBusProbe::answers());
}
