// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/ThemePalette.h"

namespace ThemePalette {
namespace {

/// One theme's table row: light and dark values of each member, in member order.
struct Row
{
    // Index 0 is the light value and index 1 the dark one, each as 0xRRGGBB; pair() relies on that
    // order.
    quint32 accent[2], accentSoft[2], accentInk[2], bg[2], surface[2], surfaceRaised[2], surfaceSunken[2];
};

// The nested braces fill Row by position. All members have the same type, so swapping two groups
// would still compile and give the wrong colours: for ocean, the first group makes 0x2662C4 the
// light accent and 0x7FB0F5 the dark one.
Row rowFor(AppTheme theme)
{
    switch (theme) {
    case AppTheme::violet:
        return {{0x6B57D6, 0x9784F0}, {0xEDE9FC, 0x2A2350}, {0x3A2E8A, 0xCFC4FF}, {0xF4F3F8, 0x121114},
                {0xFFFFFF, 0x232229}, {0xFFFFFF, 0x2D2C35}, {0xECEAF2, 0x0B0B0D}};
    case AppTheme::ocean:
        return {{0x2662C4, 0x7FB0F5}, {0xE6EFFC, 0x1B2A4A}, {0x1D3F86, 0xC2DAFF}, {0xF1F4F9, 0x0F1319},
                {0xFFFFFF, 0x1F2530}, {0xFFFFFF, 0x293040}, {0xE7EDF5, 0x090B10}};
    case AppTheme::teal:
        return {{0x0E7480, 0x5BC8D6}, {0xE1F3F5, 0x123239}, {0x0A4A54, 0xBBEAF2}, {0xF0F6F6, 0x0E1516},
                {0xFFFFFF, 0x1D2729}, {0xFFFFFF, 0x263335}, {0xE4EFEF, 0x080D0E}};
    case AppTheme::forest:
        return {{0x2E7D4F, 0x6FCE96}, {0xE4F4EA, 0x16351F}, {0x1C5A36, 0xC0EED2}, {0xF1F6F2, 0x0F1511},
                {0xFFFFFF, 0x1E2821}, {0xFFFFFF, 0x28342B}, {0xE5EFE8, 0x090D0A}};
    case AppTheme::rose:
        return {{0xC24578, 0xF08AB4}, {0xFAE7F0, 0x3D1A2C}, {0x8A2B55, 0xFFC9E0}, {0xF8F3F5, 0x151013},
                {0xFFFFFF, 0x272026}, {0xFFFFFF, 0x322930}, {0xF0E7EB, 0x0D090B}};
    // Graphite leaves the switch for the return below it, which also serves a value outside the
    // enumerators. With no default label, a compiler can still warn about a theme that has no
    // case.
    case AppTheme::graphite:
        break;
    }
    return {{0x4A4A55, 0xC2C2CE}, {0xEAEAEF, 0x2C2C33}, {0x26262C, 0xE8E8F0}, {0xF4F4F4, 0x111111},
            {0xFFFFFF, 0x222222}, {0xFFFFFF, 0x2C2C2C}, {0xECECEC, 0x0B0B0B}};
}

// Taking the array by reference keeps its length in the type, so only a two-value entry is
// accepted.
DynamicColor pair(const quint32 (&values)[2])
{
    return DynamicColor::fromRgb(values[0], values[1]);
}

QColor withAlpha(Qt::GlobalColor base, qreal alpha)
{
    QColor color(base);
    color.setAlphaF(float(alpha));
    return color;
}

// Black on light and white on dark, both translucent, so the line takes on the surface beneath it:
// black at 0.10 over white gives a channel of about 230 out of 255.
DynamicColor blackWhite(qreal lightAlpha, qreal darkAlpha)
{
    return {withAlpha(Qt::black, lightAlpha), withAlpha(Qt::white, darkAlpha)};
}

FixedPalette buildFixed()
{
    // Designated initialisers must stand in the order in which FixedPalette declares its members,
    // so a new colour has to be added at the matching place.
    return {
        .signal = DynamicColor::fromRgb(0xE0951F, 0xF5B947),
        .signalSoft = DynamicColor::fromRgb(0xFBEFD6, 0x3A2E12),
        .success = DynamicColor::fromRgb(0x2E9E5B, 0x4FD487),
        .warning = DynamicColor::fromRgb(0xC9821B, 0xF0B84A),
        .danger = DynamicColor::fromRgb(0xD13B3B, 0xF06D6D),
        .hairline = blackWhite(0.10, 0.10),
        .hairlineSoft = blackWhite(0.06, 0.07),
        .highlight = {withAlpha(Qt::white, 0.85), withAlpha(Qt::white, 0.06)},
        .ink = DynamicColor::fromRgb(0x16161A, 0xF4F4F7),
        .inkSecondary = DynamicColor::fromRgb(0x53535C, 0xB6B6C0),
        .inkTertiary = DynamicColor::fromRgb(0x6E6E78, 0x9A9AA4),
        .onAccent = {QColor(Qt::white), QColor(Qt::white)},
    };
}

} // namespace

// Turns the theme's table row into dynamic colours. The accent is made first because it is used
// three times: as the dynamic colour and, split into its two halves, as the plain colours that
// selection() and the tint computations read.
ThemeSpec spec(AppTheme theme)
{
    const Row row = rowFor(theme);
    const DynamicColor accent = pair(row.accent);
    return {
        .accent = accent,
        .accentSoft = pair(row.accentSoft),
        .accentInk = pair(row.accentInk),
        .bg = pair(row.bg),
        .surface = pair(row.surface),
        .surfaceRaised = pair(row.surfaceRaised),
        .surfaceSunken = pair(row.surfaceSunken),
        .accentLightNS = accent.light,
        .accentDarkNS = accent.dark,
    };
}

const FixedPalette &fixed()
{
    // These colours do not depend on the theme, so one copy, built on first use, serves every
    // caller.
    static const FixedPalette palette = buildFixed();
    return palette;
}

DynamicColor selection(AppTheme theme)
{
    const ThemeSpec current = spec(theme);
    // The light accent fills both slots on purpose: violet gives 0x6B57D6 in the dark appearance
    // too, not its dark accent 0x9784F0.
    return {current.accentLightNS, current.accentLightNS};
}

} // namespace ThemePalette
