// SPDX-License-Identifier: GPL-3.0-or-later
// The floating display during a real dictation on the headless desktop: it
// appears without taking the focus from the application being dictated
// into, shows the partial text while the user still speaks, and its stop
// button, clicked with the real pointer, ends the dictation.
#include "Core/Models/HotkeyPreset.h"
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/DesktopQuery.h"
#include "Support/OpenboxShortcuts.h"
#include "Support/QuenvoProcess.h"
#include "Support/SynthesizedSpeech.h"
#include "Support/TargetApp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString sentence = u"please send me the report before the meeting tomorrow"_s;

// The whole screen as the user sees it, kept for a person to look at.
void saveScreen(const QString &state)
{
    QString folder = qEnvironmentVariable("QUENVO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = QDir::tempPath() + u"/quenvo-screenshots"_s;
    QDir().mkpath(folder + u"/HUD"_s);
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(0).save(folder + u"/HUD/desktop-"_s + state + u".png"_s));
}

class HUDEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
            GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
        OpenboxShortcuts::freeAltSpace();
        ASSERT_EQ(QProcess::execute(u"flite"_s, {u"-voice"_s, u"slt"_s, u"-t"_s, sentence, u"-o"_s, speech()}), 0);
        SettingsStore settings(std::make_unique<QSettings>(
            qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
        settings.setHasCompletedOnboarding(true);
        settings.setSoundsEnabled(false); // cues would go into the virtual microphone
        settings.setWarmUpOnLaunch(true);
        HotkeyPreset preset = HotkeyPreset::primaryDefault();
        preset.activation = HotkeyActivationMode::toggle; // no key held while the pointer clicks
        settings.setPresets({preset});
    }
    void TearDown() override
    {
        // Quenvo goes first: openbox cannot take Alt+Space back while it is held.
        m_quenvo.stop();
        OpenboxShortcuts::restore();
    }

    QString speech() const { return m_dir.filePath(u"sentence.wav"_s); }

    QTemporaryDir m_dir;
    QuenvoProcess m_quenvo;
    TargetApp m_target;
};

} // namespace

TEST_F(HUDEndToEndTest, TheDisplayShowsTheDictationKeepsTheFocusAwayAndItsStopButtonEndsIt)
{
    ASSERT_TRUE(m_quenvo.start(m_dir.path()));
    ASSERT_TRUE(m_quenvo.waitForLog("Global hotkey tap installed", 60000)) << m_quenvo.log().toStdString();
    ASSERT_TRUE(m_quenvo.waitForLog("Model ready: english", 120000)) << m_quenvo.log().toStdString();
    ASSERT_TRUE(m_target.start(TargetApp::pasteTargetPath()));
    m_target.send("focus plain");
    ASSERT_FALSE(m_target.waitFor("focused").isNull());
    QTest::qWait(300);
    EXPECT_FALSE(m_quenvo.log().contains("Dictation display shown")) << "nothing shows at launch";

    ASSERT_EQ(QProcess::execute(u"xdotool"_s, {u"key"_s, u"alt+space"_s}), 0);
    ASSERT_TRUE(m_quenvo.waitForLog("Dictation display shown", 5000)) << m_quenvo.log().toStdString();
    AtSpiDriver hud(m_quenvo.pid());
    const QString stopButton = u"Stop and insert, Alt+Space"_s;
    ASSERT_TRUE(hud.waitFor(u"push button"_s, stopButton, 5000)) << hud.describe().join(u'\n').toStdString();

    // The window: on every desktop, out of the taskbar and pager, never focused.
    const QString window = DesktopQuery::output(u"xdotool"_s, {u"search"_s, u"--name"_s, u"^Dictation$"_s}).section(u'\n', 0, 0);
    ASSERT_FALSE(window.isEmpty());
    const QString props = DesktopQuery::output(u"xprop"_s, {u"-id"_s, window});
    EXPECT_TRUE(props.contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s)) << props.toStdString();
    EXPECT_TRUE(props.contains(u"_NET_WM_STATE_SKIP_PAGER"_s)) << props.toStdString();
    EXPECT_TRUE(props.contains(u"_NET_WM_DESKTOP(CARDINAL) = 4294967295"_s)) << props.toStdString();
    EXPECT_TRUE(props.contains(u"Client accepts input or input focus: False"_s)) << props.toStdString();

    // The field keeps the focus and the keys.
    EXPECT_EQ(DesktopQuery::activeWindowName(), u"Paste target"_s);
    ASSERT_EQ(QProcess::execute(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"20"_s, u"ok "_s}), 0);
    EXPECT_TRUE(m_target.waitForText(u"ok "_s, 3000)) << m_target.plainText().toStdString();

    // Partial text shows in the display while the session still listens.
    ASSERT_EQ(QProcess::execute(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"), speech()}), 0);
    QString partial;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 8000) {
        partial = hud.description(u"label"_s, u"Transcript"_s, 1000);
        if (partial.contains(u"report"_s) || partial.contains(u"meeting"_s))
            break;
        QTest::qWait(100);
    }
    EXPECT_TRUE(partial.contains(u"report"_s) || partial.contains(u"meeting"_s)) << partial.toStdString();
    saveScreen(u"listening"_s);

    // A real click on the stop button ends the dictation; the focus stays put.
    const QRect stop = hud.screenRect(u"push button"_s, stopButton);
    ASSERT_FALSE(stop.isEmpty());
    ASSERT_EQ(QProcess::execute(u"xdotool"_s, {u"mousemove"_s, QString::number(stop.center().x()),
                                               QString::number(stop.center().y()), u"click"_s, u"1"_s}),
              0);
    clock.restart();
    while (m_target.plainText().size() <= 3 && clock.elapsed() < 15000)
        QTest::qWait(50);
    QTest::qWait(200); // the whole paste
    const QString text = m_target.plainText();
    EXPECT_TRUE(text.startsWith(u"ok "_s)) << text.toStdString();
    EXPECT_LE(SynthesizedSpeech::wordErrors(sentence, text.mid(3)), 3) << text.toStdString();
    EXPECT_EQ(DesktopQuery::activeWindowName(), u"Paste target"_s);
    EXPECT_TRUE(m_quenvo.waitForLog("Dictation display hidden", 5000)) << m_quenvo.log().toStdString();
}
