// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/AppTheme.h"
#include "DesignSystem/DynamicColor.h"

/// Turns fixed colours into the current theme's hue. Hues are measured
/// against the violet accent, so violet leaves colours as they are.
namespace ThemeTint {

/// Hue, saturation and brightness, each from 0 to 1.
struct Hsb
{
    double hue = 0;
    double saturation = 0;
    double brightness = 0;
};

/// The HSB form of `color` (converted to sRGB first); alpha is dropped.
Hsb hsb(const QColor &color);

/// The opaque sRGB colour of an HSB triple.
QColor fromHsb(const Hsb &value);

/// The WCAG relative luminance of `color` (alpha ignored): 0 black, 1 white.
double relativeLuminance(const QColor &color);
/// The WCAG contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

/// `hue` brought into 0…1 around the colour circle (1.25 → 0.25, −0.1 → 0.9).
double wrapHue(double hue);

/// The colour 0xRRGGBB (higher bits ignored) with its hue turned, per
/// appearance, by the angle between `theme`'s accent and the violet accent.
/// A grey theme (accent saturation below 0.15) gives the grey of the input's
/// relative luminance, which keeps its contrast with the page.
DynamicColor themedTint(quint32 rgb, AppTheme theme);

} // namespace ThemeTint
