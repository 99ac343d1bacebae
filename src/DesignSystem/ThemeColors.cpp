// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/ThemeColors.h"

// Picks the dark or light value of each of the spec's seven colours; the results are positional,
// so they must follow the struct's member order.
ThemeColors ThemeColors::resolve(const ThemeSpec &spec, bool dark)
{
    return {spec.accent.resolved(dark),        spec.accentSoft.resolved(dark), spec.accentInk.resolved(dark),
            spec.bg.resolved(dark),            spec.surface.resolved(dark),    spec.surfaceRaised.resolved(dark),
            spec.surfaceSunken.resolved(dark)};
}
