// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignSystem/DynamicColor.h"

/// The semantic colours that are the same in every theme: status colours,
/// lines, the highlight rim, the three text inks and the colour on accents.
struct FixedPalette
{
    DynamicColor signal;
    DynamicColor signalSoft;
    DynamicColor success;
    DynamicColor warning;
    DynamicColor danger;
    DynamicColor hairline;
    DynamicColor hairlineSoft;
    DynamicColor highlight;
    DynamicColor ink;
    DynamicColor inkSecondary;
    DynamicColor inkTertiary;
    /// Plain white in both appearances.
    DynamicColor onAccent;
};
