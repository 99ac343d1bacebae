// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/ThemeTint.h"

#include "DesignSystem/ThemePalette.h"

#include <algorithm>
#include <cmath>

namespace ThemeTint {
namespace {

// The violet accent's two values: the hues every shift is measured against.
const QColor &referenceAccentLight()
{
    static const QColor color = QColor::fromRgb(0x6B57D6);
    return color;
}

const QColor &referenceAccentDark()
{
    static const QColor color = QColor::fromRgb(0x9784F0);
    return color;
}

// Below this saturation an accent counts as grey and tints become greys.
constexpr double greyAccentSaturation = 0.15;

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double encoded(double linearValue)
{
    return linearValue <= 0.0031308 ? 12.92 * linearValue : 1.055 * std::pow(linearValue, 1 / 2.4) - 0.055;
}

// The grey that stands out from a background as much as `color` does: the
// same relative luminance. HSB brightness is the largest channel, so a
// bright blue would become a near-white grey that vanishes on a light page.
QColor greyOfSameLuminance(const QColor &color)
{
    const auto value = float(encoded(relativeLuminance(color)));
    return QColor::fromRgbF(value, value, value);
}

} // namespace

Hsb hsb(const QColor &color)
{
    // 16-bit channels in double: QColor's float accessors would round.
    const QRgba64 rgb = color.toRgb().rgba64();
    const double r = rgb.red() / 65535.0, g = rgb.green() / 65535.0, b = rgb.blue() / 65535.0;
    const double max = std::max({r, g, b});
    const double delta = max - std::min({r, g, b});
    Hsb out{0, max > 0 ? delta / max : 0, max};
    if (delta <= 0)
        return out;
    double sector;
    if (max == r)
        sector = std::fmod((g - b) / delta + 6, 6);
    else if (max == g)
        sector = (b - r) / delta + 2;
    else
        sector = (r - g) / delta + 4;
    out.hue = sector / 6;
    return out;
}

QColor fromHsb(const Hsb &value)
{
    const double sector = wrapHue(value.hue) * 6;
    const int index = int(sector) % 6;
    const double f = sector - std::floor(sector);
    const double v = value.brightness, s = value.saturation;
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const double channels[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const auto &c = channels[index];
    return QColor::fromRgbF(float(c[0]), float(c[1]), float(c[2]));
}

double relativeLuminance(const QColor &color)
{
    const QRgba64 rgb = color.toRgb().rgba64();
    return 0.2126 * linear(rgb.red() / 65535.0) + 0.7152 * linear(rgb.green() / 65535.0)
           + 0.0722 * linear(rgb.blue() / 65535.0);
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a), second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double wrapHue(double hue)
{
    const double rest = hue - std::trunc(hue);
    return rest < 0 ? rest + 1 : rest;
}

DynamicColor themedTint(quint32 rgb, AppTheme theme)
{
    const ThemeSpec spec = ThemePalette::spec(theme);
    const Hsb accentLight = hsb(spec.accentLightNS);
    const QColor input = QColor::fromRgb(QRgb(rgb & 0xFFFFFFu) | 0xFF000000u);
    const Hsb base = hsb(input);
    if (accentLight.saturation < greyAccentSaturation) {
        const QColor grey = greyOfSameLuminance(input);
        return {grey, grey};
    }
    const double lightHue = wrapHue(base.hue + accentLight.hue - hsb(referenceAccentLight()).hue);
    const double darkHue = wrapHue(base.hue + hsb(spec.accentDarkNS).hue - hsb(referenceAccentDark()).hue);
    return {fromHsb({lightHue, base.saturation, base.brightness}),
            fromHsb({darkHue, base.saturation, base.brightness})};
}

} // namespace ThemeTint
