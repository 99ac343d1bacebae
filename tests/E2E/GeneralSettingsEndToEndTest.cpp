// SPDX-License-Identifier: GPL-3.0-or-later
// The General settings page of the running application, driven over the
// accessibility bus on the headless desktop: a theme tile recolours the
// open window at once, and the launch-at-login switch writes and removes
// the autostart entry. One application start serves the file.
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/QuenvoSuite.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString button = u"push button"_s;

class GeneralSettingsEndToEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        suite.start([](SettingsStore &settings) {
            settings.setWarmUpOnLaunch(false);
            settings.setAppearance(AppearancePreference::light);
        });
        app = suite.app();
    }
    static void TearDownTestSuite() { suite.stop(); }

    void SetUp() override
    {
        QUENVO_SUITE_REQUIRE(suite);
        ASSERT_TRUE(app->waitFor(u"frame"_s, u"Dictate"_s, 20000)) << diagnosis();
        ASSERT_TRUE(app->press(u"list item"_s, u"General"_s)) << diagnosis();
        ASSERT_TRUE(app->waitFor(button, u"Rose theme"_s)) << diagnosis();
    }

    static std::string diagnosis() { return suite.diagnosis(); }

    /// The colour of the selected appearance card's check mark, read off the screen.
    static QColor markColour(const QRect &card)
    {
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, card.x(), card.y(), card.width(), card.height())
                                .toImage();
        // The most saturated pixel of the card: its tinted mark or border.
        QColor best;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (!best.isValid() || c.hsvSaturation() > best.hsvSaturation())
                    best = c;
            }
        }
        return best;
    }

    static bool waitForFile(const QString &path, bool exists)
    {
        const QDeadlineTimer deadline(5000);
        while (QFile::exists(path) != exists && !deadline.hasExpired())
            QTest::qWait(50);
        return QFile::exists(path) == exists;
    }

    static inline QuenvoSuite suite;
    static inline AtSpiDriver *app = nullptr;
};

} // namespace

TEST_F(GeneralSettingsEndToEndTest, AThemeTileRecoloursTheOpenWindowAtOnce)
{
    const QRect card = app->screenRect(button, u"Light appearance"_s);
    ASSERT_FALSE(card.isEmpty()) << diagnosis();
    const QColor before = markColour(card);

    ASSERT_TRUE(app->press(button, u"Forest theme"_s)) << diagnosis();
    QColor after = before;
    const QDeadlineTimer deadline(5000);
    while (after == before && !deadline.hasExpired()) {
        QTest::qWait(50);
        after = markColour(card);
    }
    EXPECT_NE(after, before) << diagnosis();
    // Forest is green, the default violet is not.
    EXPECT_GT(after.green(), after.blue()) << after.name().toStdString();
    EXPECT_GT(before.blue(), before.green()) << before.name().toStdString();
}

// The tests' build has no release feed: it never checks, and says so.
TEST_F(GeneralSettingsEndToEndTest, WithoutAReleaseFeedAutomaticUpdatesAreOffLimits)
{
    ASSERT_TRUE(app->waitFor(u"check box"_s, u"Automatic updates"_s)) << diagnosis();
    EXPECT_FALSE(app->isEnabled(u"check box"_s, u"Automatic updates"_s)) << diagnosis();
    EXPECT_FALSE(app->isChecked(u"check box"_s, u"Automatic updates"_s));
    EXPECT_TRUE(app->isEnabled(u"check box"_s, u"Launch at login"_s));
    EXPECT_TRUE(app->waitFor(u"label"_s, u"This build of Quenvo doesn't check for updates: it has no release feed."_s))
        << diagnosis();
}

TEST_F(GeneralSettingsEndToEndTest, LaunchAtLoginWritesAndRemovesTheAutostartEntry)
{
    const QString entry = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/autostart/quenvo.desktop"_s;
    ASSERT_FALSE(QFile::exists(entry));
    ASSERT_TRUE(app->press(u"check box"_s, u"Launch at login"_s)) << diagnosis();
    EXPECT_TRUE(waitForFile(entry, true)) << diagnosis();
    EXPECT_TRUE(app->isChecked(u"check box"_s, u"Launch at login"_s));

    ASSERT_TRUE(app->press(u"check box"_s, u"Launch at login"_s)) << diagnosis();
    EXPECT_TRUE(waitForFile(entry, false)) << diagnosis();
}
