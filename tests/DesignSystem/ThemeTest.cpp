// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockDesktopAppearance.h"
#include "Core/Settings/ThemeCurrent.h"
#include "DesignSystem/Theme.h"
#include "DesignSystem/ThemeTint.h"

#include <QRawFont>
#include <QSignalSpy>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

/// The faces that draw `text` in `font`, as the text layout picks them.
QStringList facesOf(const QString &text, const QFont &font)
{
    // Glyph runs exist only after a layout pass, and lines may be created only between beginLayout
    // and endLayout.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    // Text that needs several fonts splits into several runs, so the list can hold more than one
    // family, and the same one twice.
    for (const QGlyphRun &run : layout.glyphRuns())
        faces.append(run.rawFont().familyName());
    return faces;
}

/// Leaves the shared holder at its initial theme after each test.
class ThemeTest : public ::testing::Test
{
protected:
    // The holder is shared by the whole process, so a theme set in one test would otherwise carry
    // over to the next. Tests here count on starting from violet.
    void TearDown() override { current.setTheme(AppTheme::violet); }

    ThemeCurrent &current = ThemeCurrent::shared();
};

} // namespace

TEST_F(ThemeTest, FollowsTheHolderAndOnlyItsChanges)
{
    Theme theme(current, nullptr);
    QSignalSpy themeSpy(&theme, &Theme::themeChanged);
    QSignalSpy colorsSpy(&theme, &Theme::colorsChanged);
    // Setting the theme it already has must not emit anything. This works only because the holder
    // starts at violet.
    current.setTheme(AppTheme::violet);
    EXPECT_EQ(themeSpy.count(), 0);
    current.setTheme(AppTheme::rose);
    EXPECT_EQ(themeSpy.count(), 1);
    EXPECT_EQ(colorsSpy.count(), 1);
    EXPECT_EQ(theme.name(), QStringLiteral("rose"));
    // With no desktop and no preference set the theme is light, so rose's light accent is
    // expected. fromRgb ignores the top byte and returns an opaque colour.
    EXPECT_EQ(theme.current().accent, QColor::fromRgb(0xC24578));
    EXPECT_EQ(theme.palette().selection, QColor::fromRgb(0xC24578));
}

TEST_F(ThemeTest, AppearanceFollowsThePreferenceThenTheDesktop)
{
    MockDesktopAppearance desktop;
    Theme theme(current, &desktop);
    QSignalSpy darkSpy(&theme, &Theme::darkChanged);
    // The rows run in order on the same theme, so each one starts from the state the previous one
    // left, and the signal count below depends on that order.
    const struct
    {
        AppearancePreference preference;
        std::optional<bool> desktopDark;
        bool dark;
    } cases[] = {
        {AppearancePreference::system, std::nullopt, false}, {AppearancePreference::system, true, true},
        {AppearancePreference::system, false, false},        {AppearancePreference::light, true, false},
        {AppearancePreference::dark, false, true},           {AppearancePreference::dark, std::nullopt, true},
    };
    for (const auto &c : cases) {
        theme.setAppearance(c.preference);
        desktop.setPrefersDark(c.desktopDark);
        EXPECT_EQ(theme.dark(), c.dark) << rawValue(c.preference).toStdString();
    }
    // Dark turns on in the second row, off in the third and on again in the fifth. In the other
    // rows the result does not change, even where the desktop does, so no signal is due.
    EXPECT_EQ(darkSpy.count(), 3);
    // Returning to the system preference makes the desktop's value count again, so the colours
    // below are violet's dark ones.
    theme.setAppearance(AppearancePreference::system);
    desktop.setPrefersDark(true);
    EXPECT_EQ(theme.current().bg, QColor::fromRgb(0x121114));
    EXPECT_EQ(theme.palette().ink, QColor::fromRgb(0xF4F4F7));
    EXPECT_EQ(theme.palette().selection, QColor::fromRgb(0x6B57D6)); // the light accent, also in dark
}

TEST_F(ThemeTest, ReduceMotionFollowsTheDesktop)
{
    MockDesktopAppearance desktop;
    Theme theme(current, &desktop);
    QSignalSpy spy(&theme, &Theme::reduceMotionChanged);
    EXPECT_FALSE(theme.reduceMotion());
    desktop.setReduceMotion(true);
    EXPECT_TRUE(theme.reduceMotion());
    // A change of another desktop setting must not be reported as a change of motion, so the count
    // stays at 1.
    desktop.setPrefersDark(true);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(Theme(current, nullptr).reduceMotion()); // no desktop: full motion
}

TEST_F(ThemeTest, PreviewsAndTintsNameTheirTheme)
{
    Theme theme(current, nullptr);
    // The flag selects the dark half, here forest's dark accent. An unknown name falls back to
    // violet instead of failing.
    EXPECT_EQ(theme.spec(QStringLiteral("forest"), true).accent, QColor::fromRgb(0x6FCE96));
    EXPECT_EQ(theme.spec(QStringLiteral("unknown"), false).accent, QColor::fromRgb(0x6B57D6));
    EXPECT_EQ(theme.themedTint(0x5B6CE0, QStringLiteral("graphite"), true),
              ThemeTint::themedTint(0x5B6CE0, AppTheme::graphite).dark);
    // The list is compared in order, so rearranging the themes fails here too.
    EXPECT_EQ(theme.themeNames(),
              (QStringList{QStringLiteral("violet"), QStringLiteral("ocean"), QStringLiteral("teal"), QStringLiteral("forest"), QStringLiteral("rose"), QStringLiteral("graphite")}));
}

TEST(ThemeFontsTest, ArabicAndOtherScriptsLeaveTheMonospacedTranscriptFace)
{
    const QFont monospaced = ThemeFonts::shared().transcript;
    const QString latin = QStringLiteral("send the report, then call me");
    const QString arabic = QStringLiteral("أرسل التقرير ثم اتصل بي");
    EXPECT_EQ(ThemeFonts::transcriptFor(latin), monospaced);
    EXPECT_EQ(ThemeFonts::transcriptFor(QString()), monospaced);
    // One part in another script is enough to move the whole text off the monospaced face, as the
    // mixed string shows. The pixel size must stay the same, so only the face changes.
    for (const QString &text : QStringList{arabic, latin + u' ' + arabic, QStringLiteral("聞き取り中…")}) {
        const QFont font = ThemeFonts::transcriptFor(text);
        EXPECT_FALSE(font.fixedPitch()) << text.toStdString();
        EXPECT_EQ(font.pixelSize(), monospaced.pixelSize());
    }
    // Looks at the faces actually used for drawing, since a QFont only states what was asked for.
    // Noto Sans Arabic must be installed for this to pass.
    const QStringList faces = facesOf(arabic, ThemeFonts::transcriptFor(arabic));
    EXPECT_TRUE(faces.contains(QStringLiteral("Noto Sans Arabic"))) << faces.join(u", ").toStdString();
    EXPECT_FALSE(faces.contains(ThemeFonts::monospacedFamily())) << faces.join(u", ").toStdString();
}
