// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignSystem/DynamicColor.h"

/// The palette of one colour theme. `accentLightNS` and `accentDarkNS` are
/// the accent's two values as plain colours, for colour computations.
struct ThemeSpec
{
    DynamicColor accent;
    DynamicColor accentSoft;
    DynamicColor accentInk;
    DynamicColor bg;
    DynamicColor surface;
    DynamicColor surfaceRaised;
    DynamicColor surfaceSunken;
    QColor accentLightNS;
    QColor accentDarkNS;
};
