// SPDX-License-Identifier: GPL-3.0-or-later
// Quenvo started as in a Wayland session with XWayland (the headless X
// server stands in for XWayland): it runs on X11 and says, in its log and
// in its window until dismissed, which applications it reaches.
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/QuenvoProcess.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(WaylandSessionNoticeTest, SaysWhatShortcutsReachUntilDismissed)
{
    if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
        GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
    {
        SettingsStore settings(std::make_unique<QSettings>(
            qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
        settings.setHasCompletedOnboarding(true);
    }
    QProcessEnvironment wayland;
    wayland.insert(u"XDG_SESSION_TYPE"_s, u"wayland"_s);
    wayland.insert(u"WAYLAND_DISPLAY"_s, u"wayland-quenvo-test"_s); // no compositor: only X11 can work
    wayland.insert(u"XDG_CURRENT_DESKTOP"_s, u"sway"_s);
    wayland.insert(u"QT_QPA_PLATFORM"_s, QString()); // Quenvo chooses
    QTemporaryDir runtime;
    QuenvoProcess quenvo;
    ASSERT_TRUE(quenvo.start(runtime.path(), wayland));
    ASSERT_TRUE(quenvo.waitForLog("Pasting reaches only X11 (XWayland) applications", 20000)) << quenvo.log().toStdString();

    AtSpiDriver app(quenvo.pid());
    ASSERT_TRUE(app.isAvailable());
    const QString notice = app.waitForNameContaining(u"alert"_s, u"(sway, Wayland)"_s, 20000);
    EXPECT_TRUE(notice.contains(u"only X11 (XWayland) applications"_s)) << notice.toStdString() << app.describe().join(u'\n').toStdString();
    ASSERT_TRUE(app.press(u"push button"_s, u"Dismiss error"_s)) << app.describe().join(u'\n').toStdString();
    EXPECT_TRUE(app.waitForGone(u"alert"_s, notice));
    EXPECT_TRUE(quenvo.isRunning());
}
