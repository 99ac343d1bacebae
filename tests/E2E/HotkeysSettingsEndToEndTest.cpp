// SPDX-License-Identifier: GPL-3.0-or-later
// The Hotkeys page of the running application on the headless desktop,
// driven over the accessibility bus and with real keys and clicks: a new
// combination recorded through the page starts dictation at once and the
// old one no longer does; a combination the window manager holds is named
// with an offer to record another; a click into another application's
// window ends a recording. One application start serves the file.
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/DesktopQuery.h"
#include "Support/QuenvoSuite.h"
#include "Support/TargetApp.h"

#include <QProcess>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString button = u"push button"_s;
const QString primaryRecorder = u"Push-to-talk shortcut"_s;
const QString recording = u"Recording, press a key combination"_s;
// What a screen reader reads after the recorder's name: its value and how to use it.
QString spoken(const QString &value)
{
    return value + u". Activate to record a new keyboard shortcut."_s;
}
constexpr quint16 keyJ = 38, keyK = 40;
constexpr quint64 ctrlAlt = KeyCombo::control | KeyCombo::option;

QString configFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s;
}

class HotkeysSettingsEndToEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!QuenvoSuite::onDesktop())
            return;
        // Another application to click into; Quenvo's window comes up over it.
        other = new TargetApp;
        other->start(TargetApp::pasteTargetPath());
        suite.start([](SettingsStore &settings) {
            settings.setWarmUpOnLaunch(true);
            HotkeyPreset primary = HotkeyPreset::primaryDefault();
            primary.combo = {keyJ, ctrlAlt};
            primary.activation = HotkeyActivationMode::toggle; // no key held while the test looks
            settings.setPresets({primary});
        });
        app = suite.app();
        quenvo = suite.process();
    }
    static void TearDownTestSuite()
    {
        suite.stop();
        delete other;
        other = nullptr;
    }

    void SetUp() override
    {
        QUENVO_SUITE_REQUIRE(suite);
        ASSERT_TRUE(app->waitFor(u"frame"_s, u"Dictate"_s, 20000)) << diagnosis();
        ASSERT_TRUE(quenvo->waitForLog("Model ready: english", 120000)) << diagnosis();
        ASSERT_TRUE(app->press(u"list item"_s, u"Hotkeys"_s)) << diagnosis();
        ASSERT_TRUE(app->waitFor(button, primaryRecorder)) << diagnosis();
    }

    static std::string diagnosis() { return suite.diagnosis(); }

    static void xdotool(const QStringList &arguments)
    {
        ASSERT_EQ(QProcess::execute(u"xdotool"_s, arguments), 0) << arguments.join(u' ').toStdString();
    }

    /// A real click in the middle of a control of Quenvo's.
    static void click(const QString &role, const QString &name)
    {
        const QRect rect = app->screenRect(role, name);
        ASSERT_FALSE(rect.isEmpty()) << diagnosis();
        xdotool({u"mousemove"_s, QString::number(rect.center().x()), QString::number(rect.center().y()),
                 u"click"_s, u"1"_s});
    }

    /// Waits until the log holds `text` `count` times.
    static bool waitForLogCount(const QByteArray &text, int count, int timeoutMs)
    {
        return QTest::qWaitFor([&] { return quenvo->log().count(text) >= count; }, timeoutMs);
    }

    static bool waitForRecorderValue(const QString &recorder, const QString &value)
    {
        return QTest::qWaitFor([&] { return app->description(button, recorder, 1000) == spoken(value); }, 5000);
    }

    static inline QuenvoSuite suite;
    static inline TargetApp *other = nullptr;
    static inline QuenvoProcess *quenvo = nullptr;
    static inline AtSpiDriver *app = nullptr;
};

} // namespace

TEST_F(HotkeysSettingsEndToEndTest, ARecordedCombinationStartsDictationAndTheOldOneNoLongerDoes)
{
    const QByteArray shown = "Dictation display shown";
    const QByteArray hidden = "Dictation display hidden";
    // The stored shortcut works before the change.
    const int before = int(quenvo->log().count(shown));
    xdotool({u"key"_s, u"ctrl+alt+j"_s});
    ASSERT_TRUE(waitForLogCount(shown, before + 1, 10000)) << diagnosis();
    xdotool({u"key"_s, u"ctrl+alt+j"_s});
    ASSERT_TRUE(waitForLogCount(hidden, before + 1, 10000)) << diagnosis();

    // The activation choice keeps its own name on the accessibility bus.
    EXPECT_TRUE(app->waitFor(u"page tab list"_s, u"Activation mode"_s)) << diagnosis();
    EXPECT_TRUE(app->isSelected(u"page tab"_s, u"Toggle"_s)) << diagnosis();

    ASSERT_TRUE(app->press(button, primaryRecorder)) << diagnosis();
    ASSERT_TRUE(waitForRecorderValue(primaryRecorder, recording)) << diagnosis();
    xdotool({u"key"_s, u"ctrl+alt+k"_s});
    ASSERT_TRUE(waitForRecorderValue(primaryRecorder, u"Ctrl+Alt+K"_s)) << diagnosis();
    {
        SettingsStore saved(std::make_unique<QSettings>(configFile(), QSettings::NativeFormat));
        ASSERT_FALSE(saved.presets().isEmpty());
        EXPECT_EQ(saved.presets().first().combo, (KeyCombo{keyK, ctrlAlt}));
    }

    xdotool({u"key"_s, u"ctrl+alt+j"_s});
    EXPECT_FALSE(waitForLogCount(shown, before + 2, 1500)) << "the old combination still starts dictation";
    xdotool({u"key"_s, u"ctrl+alt+k"_s});
    EXPECT_TRUE(waitForLogCount(shown, before + 2, 10000)) << diagnosis();
    xdotool({u"key"_s, u"ctrl+alt+k"_s});
    EXPECT_TRUE(waitForLogCount(hidden, before + 2, 10000)) << diagnosis();
}

TEST_F(HotkeysSettingsEndToEndTest, ATakenCombinationIsNamedAndAClickElsewhereEndsTheNextRecording)
{
    ASSERT_NE(other->pid(), 0) << "the other application did not start";
    // A real click: Quenvo's window is the active one while it records.
    ASSERT_NO_FATAL_FAILURE(click(button, u"Add shortcut"_s));
    const QString recorder = u"Shortcut 1 shortcut"_s;
    ASSERT_TRUE(app->waitFor(button, recorder)) << diagnosis();

    // Alt+Space belongs to the window manager's window menu.
    ASSERT_TRUE(app->press(button, u"Reset Shortcut 1 shortcut to default"_s)) << diagnosis();
    const QString notice = app->waitForNameContaining(u"label"_s, u"already uses Alt+Space"_s, 10000);
    EXPECT_TRUE(notice.contains(u"window menu"_s)) << notice.toStdString() << "\n" << diagnosis();

    ASSERT_TRUE(app->press(button, u"Record another shortcut"_s)) << diagnosis();
    ASSERT_TRUE(waitForRecorderValue(recorder, recording)) << diagnosis();
    // The keyboard grab of the recording leaves it running.
    EXPECT_FALSE(QTest::qWaitFor([&] { return app->description(button, recorder, 1000) != spoken(recording); }, 800))
        << diagnosis();

    const QString otherWindow = DesktopQuery::output(
        u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(other->pid())}).section(u'\n', 0, 0);
    ASSERT_FALSE(otherWindow.isEmpty());
    const QByteArray ended = "Shortcut recording ended.";
    const int endedBefore = int(quenvo->log().count(ended));
    xdotool({u"windowraise"_s, otherWindow});
    xdotool({u"mousemove"_s, u"--window"_s, otherWindow, u"20"_s, u"20"_s, u"click"_s, u"1"_s});
    EXPECT_TRUE(waitForRecorderValue(recorder, u"Alt+Space"_s)) << diagnosis();
    EXPECT_TRUE(waitForLogCount(ended, endedBefore + 1, 5000)) << diagnosis();
}
