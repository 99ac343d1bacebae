// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/AppTheme.h"
#include "DesignSystem/FixedPalette.h"
#include "DesignSystem/ThemeSpec.h"

/// The colour tables of the six themes and the fixed semantic colours.
namespace ThemePalette {

/// The palette of `theme`, built anew on each call.
ThemeSpec spec(AppTheme theme);

/// The fixed colours; built once, shared.
const FixedPalette &fixed();

/// The selection colour of `theme`: its light-appearance accent in both appearances.
DynamicColor selection(AppTheme theme);

} // namespace ThemePalette
