// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the running application: Quenvo started from a settings file
// in a language, an appearance and a colour theme, driven over the
// accessibility bus through the first run, the twelve sections, the
// floating display and the tray panel. Each window is captured from the X
// server's screen, saved for a person to look at, and checked for what a
// picture can show: the pages and the sidebar follow the appearance, no
// control lies past its window's edge, every sidebar icon stands out, and
// the keyboard's focus is drawn as the design system's ring, in view.
// One application start per look.
#include "PictureChecks.h"
#include "ScreenPicture.h"

#include "Core/Models/AppSection.h"
#include "Core/Models/HotkeyPreset.h"
#include "Core/Settings/AppLanguage.h"
#include "Core/Settings/SettingsStore.h"
#include "Support/DesktopQuery.h"
#include "Support/OpenboxShortcuts.h"
#include "Support/QuenvoSuite.h"
#include "Support/TrayHost.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Look {
    const char *name; // also the folder of its pictures
    QString language;
    AppearancePreference appearance;
    AppTheme theme;
};

void PrintTo(const Look &look, std::ostream *out) { *out << look.name; }

QString tr(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

class RunningAppPicturesTest : public ::testing::TestWithParam<Look>
{
protected:
    void SetUp() override
    {
        if (!QuenvoSuite::onDesktop())
            GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
        // The names to look for, in the look's language.
        AppLanguage::apply(GetParam().language);
        OpenboxShortcuts::freeAltSpace();
        suite.start([](SettingsStore &settings) {
            settings.setUiLanguage(GetParam().language);
            settings.setAppearance(GetParam().appearance);
            settings.setAppTheme(GetParam().theme);
            settings.setHasCompletedOnboarding(false);
            settings.setShowMenuBarExtra(true);
            settings.setWarmUpOnLaunch(false);
            HotkeyPreset preset = HotkeyPreset::primaryDefault();
            preset.activation = HotkeyActivationMode::toggle; // the display stays while it is pictured
            settings.setPresets({preset});
        });
        QUENVO_SUITE_REQUIRE(suite);
        checks = std::make_unique<PictureChecks>(*suite.app(), GetParam().theme, dark());
    }

    void TearDown() override
    {
        // Quenvo goes first: openbox cannot take Alt+Space back while it is held.
        suite.stop();
        OpenboxShortcuts::restore();
        AppLanguage::apply(u"system"_s);
    }

    bool dark() const { return GetParam().appearance == AppearancePreference::dark; }
    QString folder() const { return QString::fromLatin1(GetParam().name); }
    AtSpiDriver &app() const { return *suite.app(); }
    std::string diagnosis() const { return suite.diagnosis(); }

    void walkOnboarding();
    void walkSections();
    void showFloatingDisplay();
    void openTrayPanel();

    QuenvoSuite suite;
    std::unique_ptr<PictureChecks> checks;
};

void RunningAppPicturesTest::walkOnboarding()
{
    const QString window = tr("Onboarding", "Welcome to Quenvo");
    ASSERT_TRUE(app().waitFor(u"frame"_s, window, 20000)) << diagnosis();
    const QRect frame = app().screenRect(u"frame"_s, window);
    ASSERT_FALSE(frame.isEmpty()) << diagnosis();
    app().setWindow(window);
    const QStringList forward{tr("Quenvo", "Continue to next step"), tr("Quenvo", "Skip this step and continue")};
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE("onboarding step " + std::to_string(step));
        const QImage picture = checks->capture(frame, u"onboarding-%1"_s.arg(step), folder());
        checks->expectBackground(picture, frame, frame.adjusted(0, 40, 0, -80));
        if (step == 7) {
            // The practice field has the focus; Tab leaves it, typing nothing.
            const QString field = tr("TryItStep", "Practice dictation field");
            EXPECT_TRUE(checks->focusedIs(u"text"_s, field)) << diagnosis();
            checks->expectRingAfter(u"Tab"_s, frame, u"onboarding-7-tab"_s, folder());
            EXPECT_FALSE(checks->focusedIs(u"text"_s, field)) << diagnosis();
            EXPECT_EQ(app().text(u"text"_s, field), QString());
            ASSERT_TRUE(app().press(u"push button"_s, tr("Quenvo", "Finish setup and start using Quenvo")))
                << diagnosis();
            break;
        }
        if (step == 1)
            checks->expectRingAfter(u"shift+Tab"_s, frame, u"onboarding-1-focus"_s, folder());
        const QImage before = ScreenPicture::grabStill(frame);
        bool pressed = false;
        for (const QString &name : forward)
            pressed = pressed || app().press(u"push button"_s, name, 300);
        ASSERT_TRUE(pressed) << diagnosis();
        EXPECT_TRUE(PictureChecks::waitForChange(frame, before)) << diagnosis();
    }
    app().setWindow({});
    ASSERT_TRUE(app().waitForGone(u"frame"_s, window)) << diagnosis();
}

void RunningAppPicturesTest::walkSections()
{
    const QString first = title(AppSection::dictate);
    ASSERT_TRUE(app().waitFor(u"frame"_s, first, 20000)) << diagnosis();
    const QRect sidebar = app().screenRect(u"list item"_s, first);
    checks->expectSidebarIconsStandOut();
    int number = 1;
    for (AppSection section : allCases<AppSection>()) {
        const QString name = title(section);
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(app().press(u"list item"_s, name)) << diagnosis();
        ASSERT_TRUE(app().waitFor(u"frame"_s, name)) << diagnosis();
        const QRect window = app().screenRect(u"frame"_s, name);
        const QString picture = u"%1-%2"_s.arg(number++, 2, 10, QChar(u'0')).arg(rawValue(section));
        const QImage shot = checks->capture(window, picture, folder());
        checks->expectWindowParts(shot, window, sidebar);
        // From no focus, Shift+Tab goes to the page's last control, often
        // below the fold: it scrolls into view with its ring.
        checks->expectRingAfter(u"shift+Tab"_s, window, picture + u"-focus"_s, folder());
    }
}

void RunningAppPicturesTest::showFloatingDisplay()
{
    ASSERT_TRUE(suite.process()->waitForLog("Global hotkey tap installed", 20000)) << diagnosis();
    ASSERT_EQ(QProcess::execute(u"xdotool"_s, {u"key"_s, u"alt+space"_s}), 0);
    ASSERT_TRUE(suite.process()->waitForLog("Dictation display shown", 5000)) << diagnosis();
    const QString display = tr("QuickHUDPanel", "Dictation");
    const QRect frame = app().screenRect(u"frame"_s, display);
    ASSERT_FALSE(frame.isEmpty()) << diagnosis();
    checks->capture(frame, u"floating-display"_s, folder());
    app().setWindow(display);
    checks->expectInside(frame);
    app().setWindow({});
    // The shortcut again ends it (toggle mode); silence inserts nothing.
    ASSERT_EQ(QProcess::execute(u"xdotool"_s, {u"key"_s, u"alt+space"_s}), 0);
    EXPECT_TRUE(suite.process()->waitForLog("Dictation display hidden", 5000)) << diagnosis();
}

void RunningAppPicturesTest::openTrayPanel()
{
    TrayHost tray(TrayHost::Kind::xembed);
    ASSERT_TRUE(tray.start());
    ASSERT_TRUE(suite.process()->waitForLog("Tray icon shown in the XEmbed tray", 10000)) << diagnosis();
    const QString panel = tr("TrayPanel", "Quenvo");
    bool opened = false;
    for (int click = 0; click < 3 && !opened; ++click) {
        const QPoint icon = tray.iconCenter();
        DesktopQuery::output(u"xdotool"_s, {u"mousemove"_s, QString::number(icon.x()), QString::number(icon.y()),
                                            u"click"_s, u"1"_s});
        opened = app().waitFor(u"frame"_s, panel, 3000);
    }
    ASSERT_TRUE(opened) << diagnosis();
    const QRect frame = app().screenRect(u"frame"_s, panel);
    app().setWindow(panel);
    const QImage picture = checks->capture(frame, u"tray-panel"_s, folder());
    checks->expectBackground(picture, frame, frame);
    checks->expectRingAfter(u"Tab"_s, frame, u"tray-panel-focus"_s, folder());
    app().setWindow({});
}

} // namespace

TEST_P(RunningAppPicturesTest, EveryWindowFollowsTheLookAndShowsTheKeyboardFocus)
{
    ASSERT_NO_FATAL_FAILURE(walkOnboarding());
    ASSERT_NO_FATAL_FAILURE(walkSections());
    ASSERT_NO_FATAL_FAILURE(showFloatingDisplay());
    ASSERT_NO_FATAL_FAILURE(openTrayPanel());
}

INSTANTIATE_TEST_SUITE_P(
    Looks, RunningAppPicturesTest,
    ::testing::Values(Look{"en-light-violet", u"en"_s, AppearancePreference::light, AppTheme::violet},
                      Look{"en-dark-violet", u"en"_s, AppearancePreference::dark, AppTheme::violet},
                      Look{"de-light-graphite", u"de"_s, AppearancePreference::light, AppTheme::graphite},
                      Look{"ar-dark-rose", u"ar"_s, AppearancePreference::dark, AppTheme::rose}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });
