// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/PaletteColors.h"

// Picks the light or the dark value of every fixed colour and of the selection in one pass.
PaletteColors PaletteColors::resolve(const FixedPalette &p, const DynamicColor &selection, bool dark)
{
    // Values fill the members by position, so this order must match their declaration; a swap
    // would still compile.
    return {p.signal.resolved(dark),      p.signalSoft.resolved(dark),   p.success.resolved(dark),
            p.warning.resolved(dark),     p.danger.resolved(dark),       p.hairline.resolved(dark),
            p.hairlineSoft.resolved(dark), p.highlight.resolved(dark),   p.ink.resolved(dark),
            p.inkSecondary.resolved(dark), p.inkTertiary.resolved(dark), p.onAccent.resolved(dark),
            selection.resolved(dark)};
}
