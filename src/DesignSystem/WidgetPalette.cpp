// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/WidgetPalette.h"

#include "DesignSystem/PaletteColors.h"
#include "DesignSystem/ThemeColors.h"
#include "DesignSystem/ThemeTint.h"

namespace WidgetPalette {
namespace {

/// `top` painted over the opaque `under`: widgets draw their palette
/// opaque, and a translucent ink would take whatever lies below.
QColor over(const QColor &top, const QColor &under)
{
    const float a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + under.redF() * (1 - a), top.greenF() * a + under.greenF() * (1 - a),
                            top.blueF() * a + under.blueF() * (1 - a));
}

/// `base` moved by `amount` (0…1) towards `target`.
QColor toward(const QColor &base, const QColor &target, float amount)
{
    QColor mix = target;
    mix.setAlphaF(amount);
    return over(mix, base);
}

} // namespace

QPalette build(const ThemeColors &colors, const PaletteColors &palette)
{
    const QColor window = colors.bg;
    const QColor text = over(palette.ink, window);
    const QColor faint = over(palette.inkTertiary, window);
    const QColor line = over(palette.hairline, window);
    // Window text, button, light, dark, mid, text, bright text, base, window.
    QPalette result(text, colors.surface, toward(colors.surface, Qt::white, 0.15f), line, toward(line, text, 0.25f),
                    text, palette.onAccent, colors.surface, window);
    result.setColor(QPalette::Shadow, toward(window, Qt::black, 0.6f));
    result.setColor(QPalette::AlternateBase, colors.surfaceSunken);
    result.setColor(QPalette::ToolTipBase, colors.surfaceRaised);
    result.setColor(QPalette::ToolTipText, text);
    result.setColor(QPalette::PlaceholderText, faint);
    result.setColor(QPalette::Highlight, colors.accent);
    // The dark appearance's accents are light: white on them would not read.
    const bool whiteReads = ThemeTint::contrastRatio(palette.onAccent, colors.accent) >= 3;
    result.setColor(QPalette::HighlightedText, whiteReads ? palette.onAccent : colors.bg);
    result.setColor(QPalette::Link, colors.accentInk);
    result.setColor(QPalette::LinkVisited, colors.accentInk);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        result.setColor(QPalette::Disabled, role, faint);
    result.setColor(QPalette::Disabled, QPalette::Highlight, toward(colors.accent, window, 0.5f));
    return result;
}

} // namespace WidgetPalette
