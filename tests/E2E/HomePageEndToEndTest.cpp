// SPDX-License-Identifier: GPL-3.0-or-later
// The Dictate home page of the running application, driven over the
// accessibility bus on the headless desktop: the record button starts and
// stops a dictation, and the microphone test's bar follows a tone played
// into the virtual microphone. One application start serves the file.
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/OpenboxShortcuts.h"
#include "Support/QuenvoSuite.h"
#include "Support/SpeechAudio.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace {

const QString button = u"push button"_s;

class HomePageEndToEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The desktop's own Alt+Space would be a lasting problem: the card
        // would say "Not ready" instead of its resting "Ready".
        if (QuenvoSuite::onDesktop())
            OpenboxShortcuts::freeAltSpace();
        suite.start([](SettingsStore &settings) { settings.setWarmUpOnLaunch(true); });
        app = suite.app();
        quenvo = suite.process();
    }
    static void TearDownTestSuite()
    {
        // Quenvo goes first: openbox cannot take Alt+Space back while it is held.
        suite.stop();
        if (QuenvoSuite::onDesktop())
            OpenboxShortcuts::restore();
    }

    void SetUp() override
    {
        QUENVO_SUITE_REQUIRE(suite);
        ASSERT_TRUE(app->waitFor(button, u"Start dictation"_s, 20000)) << diagnosis();
    }

    static std::string diagnosis() { return suite.diagnosis(); }

    /// The width of the level bar's fill, in pixels, read off the screen in
    /// the row through the middle of the bar (left of the test button).
    static int fillWidth(const QRect &testButton)
    {
        constexpr int barWidth = 130, gap = 12;
        const QRect row(testButton.left() - gap - barWidth, testButton.center().y(), barWidth, 1);
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, row.x(), row.y(), row.width(), 1).toImage();
        int amber = 0;
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, 0);
            amber += c.red() > 200 && c.green() > 120 && c.green() < 200 && c.blue() < 100 ? 1 : 0;
        }
        return amber;
    }

    static inline QuenvoSuite suite;
    static inline AtSpiDriver *app = nullptr;
    static inline QuenvoProcess *quenvo = nullptr;
};

} // namespace

TEST_F(HomePageEndToEndTest, TheRecordButtonStartsAndStopsADictation)
{
    ASSERT_TRUE(quenvo->waitForLog("Model ready: english", 120000)) << diagnosis();
    ASSERT_TRUE(app->press(button, u"Start dictation"_s)) << diagnosis();
    EXPECT_TRUE(app->waitFor(button, u"Stop dictation"_s, 10000)) << diagnosis();
    EXPECT_TRUE(app->waitFor(u"label"_s, u"Listening"_s)) << diagnosis();

    ASSERT_TRUE(app->press(button, u"Stop dictation"_s)) << diagnosis();
    EXPECT_TRUE(app->waitFor(button, u"Start dictation"_s, 15000)) << diagnosis();
    EXPECT_TRUE(app->waitFor(u"label"_s, u"Ready"_s)) << diagnosis();
}

TEST_F(HomePageEndToEndTest, TheMicrophoneTestBarMovesWithATone)
{
    QTemporaryDir dir;
    const QString tone = dir.filePath(u"tone.wav"_s);
    // Three seconds of 440 Hz whose loudness swells and falls twice a second.
    ASSERT_TRUE(SpeechAudio::sox({u"-n"_s, u"-r"_s, u"48000"_s, u"-c"_s, u"1"_s, tone, u"synth"_s, u"3"_s,
                                  u"sine"_s, u"440"_s, u"tremolo"_s, u"2"_s, u"90"_s, u"vol"_s, u"0.6"_s}));

    ASSERT_TRUE(app->press(button, u"Test"_s)) << diagnosis();
    const QRect stop = app->screenRect(button, u"Stop"_s, 10000);
    ASSERT_FALSE(stop.isEmpty()) << diagnosis();
    QTest::qWait(300);
    const int silent = fillWidth(stop);

    QProcess player;
    player.start(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"), tone});
    ASSERT_TRUE(player.waitForStarted());
    std::set<int> widths;
    QElapsedTimer clock;
    clock.start();
    while (player.state() == QProcess::Running && clock.elapsed() < 8000) {
        widths.insert(fillWidth(stop));
        QTest::qWait(60);
    }
    player.waitForFinished(5000);

    ASSERT_FALSE(widths.empty());
    std::printf("[ e2e ] level bar fill: %d px before the tone, %d to %d px (%zu widths) while it played\n", silent,
                *widths.begin(), *widths.rbegin(), widths.size());
    EXPECT_LE(silent, 8) << "the bar should show only its stub before the tone";
    EXPECT_GE(*widths.rbegin(), 40) << "the tone never moved the bar far";
    EXPECT_GE(widths.size(), 3u) << "the bar did not follow the swelling tone";

    ASSERT_TRUE(app->press(button, u"Stop"_s)) << diagnosis();
    EXPECT_TRUE(app->waitFor(button, u"Test"_s)) << diagnosis();
}
