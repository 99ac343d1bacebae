// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignSystem/DynamicColor.h"

#include <QStringView>

/// The translucent fills that stand in for the desktop materials of glass
/// cards, banners, the menu-bar panel and the floating display. Without a
/// compositor blur to rely on, each is a tinted fill whose opacity says how
/// much of what lies behind still shows.
namespace MaterialFill {

/// The fill of material `name`: "regular", "thin", "thick", "menu",
/// "popover", "hudWindow" or "sidebar"; any other name gives "regular".
DynamicColor forMaterial(QStringView name);

} // namespace MaterialFill
