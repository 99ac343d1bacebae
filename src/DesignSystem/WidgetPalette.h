// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

struct PaletteColors;
struct ThemeColors;

/// The palette Qt's own controls draw with (menus, the menu bar, scroll
/// bars, the stock file dialogs), built from the design tokens so that they
/// match the pages in every theme and appearance. Every role is set, in
/// every colour group: a role left at Qt's light default would put light
/// patches (or grey on grey) on a dark window.
namespace WidgetPalette {

/// The palette of `colors` and `palette`, one theme resolved for one appearance.
QPalette build(const ThemeColors &colors, const PaletteColors &palette);

} // namespace WidgetPalette
