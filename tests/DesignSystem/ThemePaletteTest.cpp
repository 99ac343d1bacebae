// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/ThemePalette.h"

#include <gtest/gtest.h>

namespace {

// Compares the theme colours with tables written out by hand, so that any change to a palette has
// to be made here as well. Each row holds one theme's light and dark values, and the first test
// walks the rows and hands each pair to a helper that checks both halves. Colours shared by the
// themes are checked separately, the translucent ones by base colour and opacity. The last test
// ties the selection colour to the light accent.
struct Row
{
    AppTheme theme;
    quint32 accent[2], accentSoft[2], accentInk[2], bg[2], surface[2], surfaceRaised[2], surfaceSunken[2];
};

// The palettes as designed: light / dark value of each member.
const Row rows[] = {
    {AppTheme::violet, {0x6B57D6, 0x9784F0}, {0xEDE9FC, 0x2A2350}, {0x3A2E8A, 0xCFC4FF}, {0xF4F3F8, 0x121114},
     {0xFFFFFF, 0x232229}, {0xFFFFFF, 0x2D2C35}, {0xECEAF2, 0x0B0B0D}},
    {AppTheme::ocean, {0x2662C4, 0x7FB0F5}, {0xE6EFFC, 0x1B2A4A}, {0x1D3F86, 0xC2DAFF}, {0xF1F4F9, 0x0F1319},
     {0xFFFFFF, 0x1F2530}, {0xFFFFFF, 0x293040}, {0xE7EDF5, 0x090B10}},
    {AppTheme::teal, {0x0E7480, 0x5BC8D6}, {0xE1F3F5, 0x123239}, {0x0A4A54, 0xBBEAF2}, {0xF0F6F6, 0x0E1516},
     {0xFFFFFF, 0x1D2729}, {0xFFFFFF, 0x263335}, {0xE4EFEF, 0x080D0E}},
    {AppTheme::forest, {0x2E7D4F, 0x6FCE96}, {0xE4F4EA, 0x16351F}, {0x1C5A36, 0xC0EED2}, {0xF1F6F2, 0x0F1511},
     {0xFFFFFF, 0x1E2821}, {0xFFFFFF, 0x28342B}, {0xE5EFE8, 0x090D0A}},
    {AppTheme::rose, {0xC24578, 0xF08AB4}, {0xFAE7F0, 0x3D1A2C}, {0x8A2B55, 0xFFC9E0}, {0xF8F3F5, 0x151013},
     {0xFFFFFF, 0x272026}, {0xFFFFFF, 0x322930}, {0xF0E7EB, 0x0D090B}},
    {AppTheme::graphite, {0x4A4A55, 0xC2C2CE}, {0xEAEAEF, 0x2C2C33}, {0x26262C, 0xE8E8F0}, {0xF4F4F4, 0x111111},
     {0xFFFFFF, 0x222222}, {0xFFFFFF, 0x2C2C2C}, {0xECECEC, 0x0B0B0B}},
};

// The table stores plain RGB, so full opacity is added before comparing: 0x6B57D6 becomes
// 0xFF6B57D6. A theme colour that is not opaque therefore fails. The member's name is traced
// because the failing line is the same for each of them.
void expectPair(const DynamicColor &color, const quint32 (&expected)[2], const char *member)
{
    SCOPED_TRACE(member);
    EXPECT_EQ(color.light.rgba(), 0xFF000000u | expected[0]);
    EXPECT_EQ(color.dark.rgba(), 0xFF000000u | expected[1]);
}

// Unlike the overload above, this one takes the alpha byte as part of the expected value, so
// callers write 0xFF in front. Failures print in hex to match the way the values are written.
void expectPair(const DynamicColor &color, QRgb light, QRgb dark)
{
    EXPECT_EQ(color.light.rgba(), light) << std::hex << color.light.rgba();
    EXPECT_EQ(color.dark.rgba(), dark) << std::hex << color.dark.rgba();
}

} // namespace

TEST(ThemePaletteTest, EveryThemeHasItsDesignedColours)
{
    for (const Row &row : rows) {
        // The theme's name goes into each failure message, since the loop runs the same lines for
        // each row.
        SCOPED_TRACE(rawValue(row.theme).toStdString());
        const ThemeSpec spec = ThemePalette::spec(row.theme);
        expectPair(spec.accent, row.accent, "accent");
        expectPair(spec.accentSoft, row.accentSoft, "accentSoft");
        expectPair(spec.accentInk, row.accentInk, "accentInk");
        expectPair(spec.bg, row.bg, "bg");
        expectPair(spec.surface, row.surface, "surface");
        expectPair(spec.surfaceRaised, row.surfaceRaised, "surfaceRaised");
        expectPair(spec.surfaceSunken, row.surfaceSunken, "surfaceSunken");
        // These two repeat the halves of the accent as single colours and must stay equal to them.
        EXPECT_EQ(spec.accentLightNS, spec.accent.light);
        EXPECT_EQ(spec.accentDarkNS, spec.accent.dark);
    }
}

TEST(ThemePaletteTest, FixedColoursAreTheSameInEveryTheme)
{
    const FixedPalette &p = ThemePalette::fixed();
    expectPair(p.signal, 0xFFE0951F, 0xFFF5B947);
    expectPair(p.signalSoft, 0xFFFBEFD6, 0xFF3A2E12);
    expectPair(p.success, 0xFF2E9E5B, 0xFF4FD487);
    expectPair(p.warning, 0xFFC9821B, 0xFFF0B84A);
    expectPair(p.danger, 0xFFD13B3B, 0xFFF06D6D);
    expectPair(p.ink, 0xFF16161A, 0xFFF4F4F7);
    expectPair(p.inkSecondary, 0xFF53535C, 0xFFB6B6C0);
    expectPair(p.inkTertiary, 0xFF6E6E78, 0xFF9A9AA4);
    expectPair(p.onAccent, 0xFFFFFFFF, 0xFFFFFFFF);
    // Lines and the rim: black or white at an opacity.
    const struct
    {
        const DynamicColor &color;
        QRgb lightBase, darkBase;
        double lightAlpha, darkAlpha;
    } translucent[] = {
        {p.hairline, 0x000000, 0xFFFFFF, 0.10, 0.10},
        {p.hairlineSoft, 0x000000, 0xFFFFFF, 0.06, 0.07},
        {p.highlight, 0xFFFFFF, 0xFFFFFF, 0.85, 0.06},
    };
    for (const auto &t : translucent) {
        // The mask removes the alpha byte, so the base colour is compared exactly and the opacity
        // on its own below.
        EXPECT_EQ(t.color.light.rgb() & 0xFFFFFF, t.lightBase);
        EXPECT_EQ(t.color.dark.rgb() & 0xFFFFFF, t.darkBase);
        // The tolerance is finer than one 8-bit step. An opacity of 0.10 rounded to 26 / 255 is
        // about 0.102 and would fail, so the opacity has to be kept more precisely than in a byte.
        EXPECT_NEAR(t.color.light.alphaF(), t.lightAlpha, 0.001);
        EXPECT_NEAR(t.color.dark.alphaF(), t.darkAlpha, 0.001);
    }
}

TEST(ThemePaletteTest, SelectionIsTheLightAccentInBothAppearances)
{
    // Going through the enum's cases brings a newly added theme into this check. For violet both
    // halves must be 0x6B57D6, although its dark accent is 0x9784F0.
    for (AppTheme theme : allCases<AppTheme>()) {
        const DynamicColor selection = ThemePalette::selection(theme);
        EXPECT_EQ(selection.light, ThemePalette::spec(theme).accent.light);
        EXPECT_EQ(selection.dark, selection.light);
    }
}
