// SPDX-License-Identifier: GPL-3.0-or-later
// Problems that last (the desktop holds the shortcut, no sound server, a
// damaged history kept aside) stay in the running window after every
// passing banner has gone: read off the X server's picture of the window,
// not only from the accessibility tree.
#include "Core/Settings/SettingsStore.h"
#include "Support/OpenboxShortcuts.h"
#include "Support/QuenvoSuite.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Longer than a passing banner's 6 s.
constexpr int pastEveryBanner = 7000;

// The whole screen as the user sees it, kept for a person to look at.
void saveScreen(const QString &state)
{
    QString folder = qEnvironmentVariable("QUENVO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = QDir::tempPath() + u"/quenvo-screenshots"_s;
    QDir().mkpath(folder + u"/Home"_s);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u"/Home/desktop-"_s + state + u".png"_s));
}

// Pixels in `area` of the screen drawn in a reddish colour (the danger tint
// of a problem's text and dot).
int redPixels(const QRect &area)
{
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            red += c.red() > 150 && c.red() > c.green() + 60 && c.red() > c.blue() + 60 ? 1 : 0;
        }
    return red;
}

class LastingProblemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QuenvoSuite::onDesktop())
            GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
    }
    void TearDown() override
    {
        m_suite.stop();
        OpenboxShortcuts::restore(); // the desktop's own state
    }

    // After the passing banners: the home page's problem line and the
    // status line under the sidebar, and the problem's words drawn on screen.
    void expectShownLater(const QString &fragment, const QString &state)
    {
        AtSpiDriver &app = *m_suite.app();
        ASSERT_TRUE(app.waitFor(u"heading"_s, u"Something needs fixing"_s, 20000)) << m_suite.diagnosis();
        QTest::qWait(pastEveryBanner);
        const QString problem = app.waitForNameContaining(u"label"_s, fragment);
        ASSERT_FALSE(problem.isEmpty()) << m_suite.diagnosis();
        EXPECT_TRUE(app.waitFor(u"label"_s, u"Not ready"_s)) << m_suite.diagnosis();
        EXPECT_FALSE(app.waitFor(u"label"_s, u"Ready"_s, 200)) << "the home page still says Ready";
        // Drawn, in the danger tint, in the lines under the headline.
        const QRect headline = app.screenRect(u"heading"_s, u"Something needs fixing"_s);
        ASSERT_FALSE(headline.isEmpty()) << m_suite.diagnosis();
        EXPECT_GT(redPixels(QRect(headline.left(), headline.bottom(), headline.width(), 60)), 100)
            << "the problem is in the tree but not drawn";
        saveScreen(state);
    }

    QuenvoSuite m_suite;
};

} // namespace

TEST_F(LastingProblemTest, ATakenShortcutStaysNamedAfterItsBannerHasGone)
{
    OpenboxShortcuts::restore(); // openbox's own Alt+Space: its window menu
    m_suite.start();
    QUENVO_SUITE_REQUIRE(m_suite);
    expectShownLater(u"already uses Alt+Space"_s, u"shortcut-taken"_s);
}

TEST_F(LastingProblemTest, NoSoundServerIsSaidFromTheStart)
{
    QProcessEnvironment nowhere;
    nowhere.insert(u"PULSE_SERVER"_s, u"unix:/nonexistent/quenvo-test-no-server"_s);
    m_suite.start({}, nowhere);
    QUENVO_SUITE_REQUIRE(m_suite);
    expectShownLater(u"sound server"_s, u"no-sound-server"_s);
}

TEST_F(LastingProblemTest, ADamagedHistoryKeptAsideIsToldUntilTheUserDismissesIt)
{
    // A history file of this start's own data folder, damaged beyond reading.
    QTemporaryDir data;
    QDir().mkpath(data.filePath(u"Quenvo"_s));
    QFile store(data.filePath(u"Quenvo/History.store"_s));
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    store.write(QByteArray(8192, '\x5a'));
    store.close();
    QProcessEnvironment home;
    home.insert(u"XDG_DATA_HOME"_s, data.path());
    m_suite.start({}, home);
    QUENVO_SUITE_REQUIRE(m_suite);
    AtSpiDriver &app = *m_suite.app();
    const QString told = u"found its history database damaged"_s;
    ASSERT_FALSE(app.waitForNameContaining(u"alert"_s, told, 20000).isEmpty()) << m_suite.diagnosis();
    QTest::qWait(pastEveryBanner);
    EXPECT_FALSE(app.waitForNameContaining(u"alert"_s, told, 200).isEmpty()) << "the notice went by itself";
    const QRect notice = app.screenRect(u"alert"_s, app.waitForNameContaining(u"alert"_s, told, 200));
    EXPECT_GT(redPixels(notice), 40) << "the notice is in the tree but not drawn";
    saveScreen(u"history-damaged"_s);

    ASSERT_TRUE(app.press(u"push button"_s, u"Dismiss error"_s)) << m_suite.diagnosis();
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.waitForNameContaining(u"alert"_s, told, 100).isEmpty(); }, 3000))
        << "dismissed, it goes";
    ASSERT_TRUE(app.press(u"list item"_s, u"History"_s)) << m_suite.diagnosis();
    EXPECT_FALSE(app.waitForNameContaining(u"label"_s, told, 5000).isEmpty()) << m_suite.diagnosis();
    saveScreen(u"history-page-damaged"_s);
}
