// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/ThemeTint.h"

#include <gtest/gtest.h>

namespace {

// Checks how a tint is adapted to a theme: violet leaves it alone, graphite turns it grey, and the
// coloured themes tested here turn its hue by the distance between their accent and violet's.
// Channels are compared on the 0 to 255 scale within half a step, and the result must be opaque.
// The same sample blue runs through most of the tests.
void expectRgb(const QColor &color, double r, double g, double b)
{
    EXPECT_NEAR(color.redF() * 255, r, 0.5);
    EXPECT_NEAR(color.greenF() * 255, g, 0.5);
    EXPECT_NEAR(color.blueF() * 255, b, 0.5);
    EXPECT_EQ(color.alpha(), 255);
}

constexpr quint32 sample = 0x5B6CE0;

} // namespace

TEST(ThemeTintTest, MeasuresHueSaturationAndBrightness)
{
    const ThemeTint::Hsb hsb = ThemeTint::hsb(QColor::fromRgb(sample));
    EXPECT_NEAR(hsb.hue, 0.6454, 0.0001);
    // The channels are 91, 108 and 224, so the saturation is (224 − 91) / 224 = 0.59375.
    EXPECT_DOUBLE_EQ(hsb.saturation, 0.59375);
    EXPECT_NEAR(hsb.brightness, 224.0 / 255, 1e-6);
    EXPECT_NEAR(ThemeTint::hsb(QColor::fromRgb(0x6B57D6)).hue, 0.6929, 0.0001);
    EXPECT_NEAR(ThemeTint::hsb(QColor::fromRgb(0x9784F0)).hue, 0.6960, 0.0001);
}

TEST(ThemeTintTest, VioletKeepsTheColourInBothAppearances)
{
    const DynamicColor tint = ThemeTint::themedTint(sample, AppTheme::violet);
    expectRgb(tint.light, 0x5B, 0x6C, 0xE0);
    expectRgb(tint.dark, 0x5B, 0x6C, 0xE0);
}

TEST(ThemeTintTest, GraphiteGivesAGreyOfTheSameLuminance)
{
    // A bright blue keeps its contrast with the page: mid grey, not the
    // near-white of its brightest channel.
    const DynamicColor tint = ThemeTint::themedTint(sample, AppTheme::graphite);
    // With sRGB channels made linear and weighted 0.2126, 0.7152 and 0.0722, the sample's
    // luminance is about 0.183, which is 118.6 as a grey.
    expectRgb(tint.light, 118.6, 118.6, 118.6);
    EXPECT_EQ(tint.dark, tint.light);
    // Green weighs most, blue least.
    EXPECT_GT(ThemeTint::themedTint(0x00FF00, AppTheme::graphite).light.red(),
              ThemeTint::themedTint(0xFF0000, AppTheme::graphite).light.red());
    EXPECT_GT(ThemeTint::themedTint(0xFF0000, AppTheme::graphite).light.red(),
              ThemeTint::themedTint(0x0000FF, AppTheme::graphite).light.red());
    expectRgb(ThemeTint::themedTint(0x808080, AppTheme::graphite).light, 0x80, 0x80, 0x80);
}

TEST(ThemeTintTest, OceanTurnsTheHuePerAppearance)
{
    const DynamicColor tint = ThemeTint::themedTint(sample, AppTheme::ocean);
    // Red and blue stay at 91 and 224, the lowest and highest channels, so saturation and
    // brightness are kept and only green moves with the hue.
    expectRgb(tint.light, 91, 179.5, 224);
    expectRgb(tint.dark, 91, 186.6, 224);
    EXPECT_NEAR(ThemeTint::hsb(tint.light).hue, 0.5558, 0.0002);
    EXPECT_NEAR(ThemeTint::hsb(tint.dark).hue, 0.5468, 0.0002);
}

TEST(ThemeTintTest, IgnoresBitsAboveTheColour)
{
    for (AppTheme theme : allCases<AppTheme>())
        EXPECT_EQ(ThemeTint::themedTint(0xAB000000u | sample, theme), ThemeTint::themedTint(sample, theme));
}

TEST(ThemeTintTest, HueShiftsWrapAroundTheCircle)
{
    const struct
    {
        double in, out;
    } cases[] = {{0.25, 0.25}, {1.0, 0.0}, {1.2, 0.2}, {-0.1, 0.9}, {-1.25, 0.75}, {0.0, 0.0}};
    for (const auto &c : cases)
        EXPECT_NEAR(ThemeTint::wrapHue(c.in), c.out, 1e-12) << c.in;

    // Rose turns light hues by about +0.239: a purple of hue 0.8 passes 1 and lands near 0.039.
    const DynamicColor purple = ThemeTint::themedTint(0xC040E0, AppTheme::rose);
    // 0.9320 is the hue of rose's light accent and 0.6929 that of violet's; the final 1 is the
    // wrap.
    EXPECT_NEAR(ThemeTint::hsb(purple.light).hue, 0.8 + 0.9320 - 0.6929 - 1, 0.001);
}

TEST(ThemeTintTest, GreyInputsStayGrey)
{
    // Grey has no saturation, so turning its hue changes nothing.
    const DynamicColor tint = ThemeTint::themedTint(0x808080, AppTheme::teal);
    expectRgb(tint.light, 0x80, 0x80, 0x80);
    expectRgb(tint.dark, 0x80, 0x80, 0x80);
}
