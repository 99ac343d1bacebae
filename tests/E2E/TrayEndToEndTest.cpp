// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon in the trays of real desktops: trayer's XEmbed notification
// area and xfce4-panel's notification area, a StatusNotifierItem host. The
// tray starts after Quenvo, as often happens at login; the user then clicks
// the icon, starts and stops a dictation in the panel and quits from it.
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/DesktopQuery.h"
#include "Support/OpenboxShortcuts.h"
#include "Support/QuenvoProcess.h"
#include "Support/TrayHost.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QTest::qWait(100);
    return done();
}

class TrayEndToEndTest : public ::testing::TestWithParam<TrayHost::Kind>
{
protected:
    // The desktop's own Alt+Space would be a lasting problem: the status
    // would say "Needs attention" instead of "Ready to dictate".
    static void SetUpTestSuite()
    {
        if (!qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
            OpenboxShortcuts::freeAltSpace();
    }
    // Each test's Quenvo has quit by now: openbox can take Alt+Space back.
    static void TearDownTestSuite()
    {
        if (!qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
            OpenboxShortcuts::restore();
    }

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
            GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
        SettingsStore settings(std::make_unique<QSettings>(
            qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
        settings.setHasCompletedOnboarding(true);
        settings.setShowMenuBarExtra(true);
    }

    std::string failure(AtSpiDriver &app, QuenvoProcess &quenvo)
    {
        return app.describe().join(u'\n').toStdString() + '\n' + quenvo.log().toStdString();
    }
};

} // namespace

TEST_P(TrayEndToEndTest, IconAppearsAndItsPanelDictatesAndQuits)
{
    const bool xembed = GetParam() == TrayHost::Kind::xembed;
    QTemporaryDir runtime;
    QuenvoProcess quenvo;
    ASSERT_TRUE(quenvo.start(runtime.path()));
    AtSpiDriver app(quenvo.pid());
    ASSERT_TRUE(quenvo.waitForLog("the tray icon appears when one starts", 20000)) << quenvo.log().toStdString();

    TrayHost tray(GetParam());
    ASSERT_TRUE(tray.start());
    ASSERT_TRUE(quenvo.waitForLog(xembed ? "Tray icon shown in the XEmbed tray"
                                         : "Tray icon shown in the StatusNotifierItem tray",
                                  10000))
        << quenvo.log().toStdString();
    // The tray itself holds the icon.
    if (xembed)
        EXPECT_TRUE(waitUntil([&] { return tray.embeddedIcons() == 1; }, 5000));
    else
        EXPECT_TRUE(waitUntil([&] { return !tray.registeredItems().isEmpty(); }, 5000));

    // Click the icon as a user would, again if the tray was not ready yet.
    const QPoint icon = tray.iconCenter();
    ASSERT_FALSE(icon.isNull());
    bool opened = false;
    for (int click = 0; click < 3 && !opened; ++click) {
        DesktopQuery::output(u"xdotool"_s, {u"mousemove"_s, QString::number(icon.x()), QString::number(icon.y()),
                                            u"click"_s, u"1"_s});
        // The panel is a window of its own beside the main window.
        opened = app.waitFor(u"frame"_s, u"Quenvo"_s, 3000);
    }
    ASSERT_TRUE(opened) << failure(app, quenvo);
    app.setWindow(u"Quenvo"_s);
    // The model is ready once the status line says so; Start waits for it.
    ASSERT_TRUE(app.waitFor(u"label"_s, u"Status: Ready to dictate, running on this processor"_s, 30000))
        << failure(app, quenvo);

    ASSERT_TRUE(app.press(u"push button"_s, u"Start dictation"_s));
    ASSERT_TRUE(app.waitFor(u"push button"_s, u"Stop dictation"_s, 10000)) << failure(app, quenvo);
    EXPECT_TRUE(app.waitFor(u"label"_s, u"Status: Listening…, running on this processor"_s, 2000));
    ASSERT_TRUE(app.press(u"push button"_s, u"Stop dictation"_s));
    ASSERT_TRUE(app.waitFor(u"push button"_s, u"Start dictation"_s, 15000)) << failure(app, quenvo);

    ASSERT_TRUE(app.press(u"push button"_s, u"Quit Quenvo"_s));
    EXPECT_TRUE(waitUntil([&] { return !quenvo.isRunning(); }, 10000)) << quenvo.log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Trays, TrayEndToEndTest,
                         ::testing::Values(TrayHost::Kind::xembed, TrayHost::Kind::statusNotifier),
                         [](const auto &info) {
                             return info.param == TrayHost::Kind::xembed ? "XEmbed" : "StatusNotifierItem";
                         });
