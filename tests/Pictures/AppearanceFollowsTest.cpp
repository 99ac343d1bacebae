// SPDX-License-Identifier: GPL-3.0-or-later
// The appearance reaches the running application however it is chosen: the
// desktop's colour scheme, followed live through the desktop portal while
// the setting is "system", and the General page's appearance cards. The
// pages, the sidebar and Qt's own controls (the menu bar, the file dialog)
// change together.
#include "PictureChecks.h"
#include "ScreenPicture.h"

#include "Core/Models/AppSection.h"
#include "Core/Settings/SettingsStore.h"
#include "Support/FakePortalSettings.h"
#include "Support/QuenvoSuite.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString appearance = u"org.freedesktop.appearance"_s;
const QString colorScheme = u"color-scheme"_s;
constexpr uint prefersDark = 1, prefersLight = 2;

class AppearanceFollowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QuenvoSuite::onDesktop())
            GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
        // The desktop prefers light; alone on the session bus while this runs.
        portal.values[{appearance, colorScheme}] = QVariant::fromValue(prefersLight);
        ASSERT_TRUE(portal.publish(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), u"fake-portal"_s));
        suite.start([](SettingsStore &settings) {
            settings.setAppearance(AppearancePreference::system);
            settings.setWarmUpOnLaunch(false);
        });
        QUENVO_SUITE_REQUIRE(suite);
        checks = std::make_unique<PictureChecks>(*suite.app(), AppTheme::violet, false);
    }

    void TearDown() override
    {
        suite.stop();
        portal.unpublish();
    }

    AtSpiDriver &app() const { return *suite.app(); }
    std::string diagnosis() const { return suite.diagnosis(); }

    /// Waits until the main window's page (showing `section`) looks `dark`.
    bool pageTurns(bool dark, const QString &section)
    {
        return QTest::qWaitFor(
            [&] {
                const QRect window = app().screenRect(u"frame"_s, section, 500);
                const QRect row = app().screenRect(u"list item"_s, title(AppSection::dictate), 500);
                return !window.isEmpty() && PictureChecks::looksDark(PictureChecks::pageArea(window, row)) == dark;
            },
            5000);
    }

    FakePortalSettings portal;
    QuenvoSuite suite;
    std::unique_ptr<PictureChecks> checks;
};

} // namespace

TEST_F(AppearanceFollowsTest, TheDesktopsSchemeAndTheAppearanceCardsTurnEveryPart)
{
    const QString dictate = title(AppSection::dictate);
    ASSERT_TRUE(app().waitFor(u"frame"_s, dictate, 20000)) << diagnosis();
    EXPECT_TRUE(pageTurns(false, dictate)) << "the desktop prefers light";

    // "System" follows the desktop as it changes, without a restart.
    portal.change(appearance, colorScheme, QVariant::fromValue(prefersDark));
    EXPECT_TRUE(pageTurns(true, dictate)) << "the desktop now prefers dark";
    const QRect window = app().screenRect(u"frame"_s, dictate);
    const QRect row = app().screenRect(u"list item"_s, dictate);
    checks->setDark(true);
    checks->expectWindowParts(checks->capture(window, u"system-desktop-dark"_s, u"appearance"_s), window, row);
    portal.change(appearance, colorScheme, QVariant::fromValue(prefersLight));
    EXPECT_TRUE(pageTurns(false, dictate)) << "and light again";

    // The General page's cards win over the desktop, at once.
    const QString general = title(AppSection::general);
    ASSERT_TRUE(app().press(u"list item"_s, general)) << diagnosis();
    ASSERT_TRUE(app().press(u"push button"_s, u"Dark appearance"_s)) << diagnosis();
    EXPECT_TRUE(pageTurns(true, general));
    checks->expectWindowParts(checks->capture(window, u"general-dark"_s, u"appearance"_s), window, row);
    ASSERT_TRUE(app().press(u"push button"_s, u"Light appearance"_s)) << diagnosis();
    EXPECT_TRUE(pageTurns(false, general));
    ASSERT_TRUE(app().press(u"push button"_s, u"Dark appearance"_s)) << diagnosis();
    EXPECT_TRUE(pageTurns(true, general));

    // Qt's file dialog follows too, its folder path readable.
    const QString transcribe = title(AppSection::transcribeFile);
    ASSERT_TRUE(app().press(u"list item"_s, transcribe)) << diagnosis();
    ASSERT_TRUE(app().press(u"push button"_s, u"Choose files to transcribe"_s)) << diagnosis();
    ASSERT_TRUE(app().waitFor(u"dialog"_s, u"Choose audio or video files to transcribe on-device."_s)) << diagnosis();
    const QImage dialog = checks->capture(window, u"file-dialog-dark"_s, u"appearance"_s);
    const QRect area = app().screenRect(u"dialog"_s, u"Choose audio or video files to transcribe on-device."_s);
    checks->expectBackground(dialog, window, area.adjusted(8, 8, -8, -8));
    checks->expectTextsRead(window, dialog, u"push button"_s);
}
