// SPDX-License-Identifier: GPL-3.0-or-later
// Quenvo started with German and with Arabic as its interface language, as
// after choosing it on the General page and relaunching: onboarding, the
// main window, its General page and the tray panel speak that language, and
// Arabic lays the windows out right to left, the sidebar on the right.
#include "Core/Settings/SettingsStore.h"
#include "Support/DesktopQuery.h"
#include "Support/QuenvoSuite.h"
#include "Support/ScreenPicture.h"
#include "Support/TrayHost.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Language {
    const char *name;
    QString code;
    QString dictate;       // the main window's first section, and its title
    QString general;       // the General section
    QString roseTheme;     // a theme tile of the General page
    QString startDictation; // the tray panel's start button
    QString quit;          // the tray panel's quit link
    QString welcome;       // the onboarding window's title
    QString firstStep;     // its step counter on the first step
    QString next;          // its Continue button
    QString hotkeys;       // the Hotkeys section
    QStringList activations; // its activation choices
    QString vocabulary;    // the Vocabulary & Snippets section
    bool rightToLeft;
};

void PrintTo(const Language &language, std::ostream *out) { *out << language.name; }

const Language german{"German", u"de"_s, u"Diktieren"_s, u"Allgemein"_s, u"Farbschema Rosé"_s,
                      u"Diktat starten"_s, u"Quenvo beenden"_s, u"Willkommen bei Quenvo"_s,
                      u"Schritt 1 von 7, Willkommen"_s, u"Weiter zum nächsten Schritt"_s, u"Tastenkürzel"_s,
                      {u"Gedrückt halten"_s, u"Umschalten"_s}, u"Vokabular & Textbausteine"_s, false};
// Arabic counts in Arabic-Indic digits.
const Language arabic{"Arabic", u"ar"_s, u"الإملاء"_s, u"عام"_s, u"السمة وردي"_s,
                      u"بدء الإملاء"_s, u"إنهاء Quenvo"_s, u"مرحبًا بك في Quenvo"_s,
                      u"الخطوة ١ من ٧، مرحبًا"_s, u"المتابعة إلى الخطوة التالية"_s, u"الاختصارات"_s,
                      {u"اضغط مطولًا للتحدث"_s, u"تبديل"_s}, u"المفردات والمقتطفات"_s, true};

class InterfaceLanguageEndToEndTest : public ::testing::TestWithParam<Language>
{
protected:
    /// Starts Quenvo in the language, past onboarding or at its start.
    void start(bool onboarded)
    {
        const Language &language = GetParam();
        suite.start([&](SettingsStore &settings) {
            settings.setUiLanguage(language.code);
            settings.setHasCompletedOnboarding(onboarded);
            settings.setShowMenuBarExtra(true);
            settings.setWarmUpOnLaunch(false);
        });
    }
    void TearDown() override { suite.stop(); }

    /// Whether `control` lies on the side of `window` that the language reads from.
    bool onReadingSide(const QRect &control, const QRect &window) const
    {
        return (control.center().x() > window.center().x()) == GetParam().rightToLeft;
    }

    QuenvoSuite suite;
};

} // namespace

TEST_P(InterfaceLanguageEndToEndTest, WindowAndTrayPanelSpeakTheLanguage)
{
    const Language &language = GetParam();
    start(true);
    QUENVO_SUITE_REQUIRE(suite);
    AtSpiDriver &app = *suite.app();
    ASSERT_TRUE(app.waitFor(u"frame"_s, language.dictate, 20000)) << suite.diagnosis();

    // The sidebar lies on the side the language reads from.
    const QRect window = app.screenRect(u"frame"_s, language.dictate);
    const QRect section = app.screenRect(u"list item"_s, language.dictate);
    ASSERT_FALSE(window.isEmpty() || section.isEmpty()) << suite.diagnosis();
    EXPECT_TRUE(onReadingSide(section, window))
        << "window " << window.x() << "+" << window.width() << ", section at " << section.center().x();

    ASSERT_TRUE(app.press(u"list item"_s, language.general)) << suite.diagnosis();
    EXPECT_TRUE(app.waitFor(u"push button"_s, language.roseTheme)) << suite.diagnosis();

    TrayHost tray(TrayHost::Kind::xembed);
    ASSERT_TRUE(tray.start());
    ASSERT_TRUE(suite.process()->waitForLog("Tray icon shown in the XEmbed tray", 10000)) << suite.diagnosis();
    bool opened = false;
    for (int click = 0; click < 3 && !opened; ++click) {
        const QPoint icon = tray.iconCenter();
        DesktopQuery::output(u"xdotool"_s, {u"mousemove"_s, QString::number(icon.x()), QString::number(icon.y()),
                                            u"click"_s, u"1"_s});
        opened = app.waitFor(u"frame"_s, u"Quenvo"_s, 3000);
    }
    ASSERT_TRUE(opened) << suite.diagnosis();
    app.setWindow(u"Quenvo"_s);
    EXPECT_TRUE(app.waitFor(u"push button"_s, language.startDictation)) << suite.diagnosis();
    ASSERT_TRUE(app.press(u"push button"_s, language.quit)) << suite.diagnosis();
}

TEST_P(InterfaceLanguageEndToEndTest, PagesShowTheirWholeTextsInTheLanguage)
{
    const Language &language = GetParam();
    start(true);
    QUENVO_SUITE_REQUIRE(suite);
    AtSpiDriver &app = *suite.app();
    ASSERT_TRUE(app.waitFor(u"frame"_s, language.dictate, 20000)) << suite.diagnosis();

    // Each activation choice keeps its whole name inside its segment: the
    // ink stays clear of the segment's edges (an elided name runs up to them).
    ASSERT_TRUE(app.press(u"list item"_s, language.hotkeys)) << suite.diagnosis();
    for (const QString &choice : language.activations) {
        const QRect segment = app.screenRect(u"page tab"_s, choice);
        ASSERT_FALSE(segment.isEmpty()) << suite.diagnosis();
        QTest::qWait(300); // drawn, not only laid out
        const QImage picture = ScreenPicture::grab(segment);
        ScreenPicture::save(picture, u"hotkeys-activation-"_s + language.code + u'-'
                                         + QString::number(language.activations.indexOf(choice)));
        const auto [first, last] = ScreenPicture::inkColumns(picture);
        EXPECT_GE(first, 4) << choice.toStdString();
        EXPECT_LE(last, segment.width() - 5) << choice.toStdString() << " in " << segment.width();
    }

    // The vocabulary's hint shows its replacement example in the language too.
    ASSERT_TRUE(app.press(u"list item"_s, language.vocabulary)) << suite.diagnosis();
    const QString hint = app.waitForNameContaining(u"label"_s, u" = "_s);
    ASSERT_FALSE(hint.isEmpty()) << suite.diagnosis();
    EXPECT_FALSE(hint.contains(u"spoken"_s)) << hint.toStdString();
}

TEST_P(InterfaceLanguageEndToEndTest, OnboardingSpeaksTheLanguage)
{
    const Language &language = GetParam();
    start(false);
    QUENVO_SUITE_REQUIRE(suite);
    AtSpiDriver &app = *suite.app();
    ASSERT_TRUE(app.waitFor(u"frame"_s, language.welcome, 20000)) << suite.diagnosis();
    const QRect window = app.screenRect(u"frame"_s, language.welcome);
    app.setWindow(language.welcome);
    EXPECT_TRUE(app.waitFor(u"label"_s, language.firstStep)) << suite.diagnosis();
    // Continue ends the line of reading: on the right, or on the left in Arabic.
    const QRect next = app.screenRect(u"push button"_s, language.next);
    ASSERT_FALSE(window.isEmpty() || next.isEmpty()) << suite.diagnosis();
    EXPECT_FALSE(onReadingSide(next, window))
        << "window " << window.x() << "+" << window.width() << ", Continue at " << next.center().x();
}

INSTANTIATE_TEST_SUITE_P(Languages, InterfaceLanguageEndToEndTest, ::testing::Values(german, arabic),
                         [](const auto &info) { return std::string(info.param.name); });
