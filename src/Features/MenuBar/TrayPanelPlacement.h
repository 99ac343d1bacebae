// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

/// Where the tray panel opens: beside the tray icon when the tray reports
/// the icon's place, else beside the pointer; below the anchor when it sits
/// in the upper half of the screen (a top panel), above it otherwise, and
/// always wholly inside the screen's free area.
namespace TrayPanelPlacement {

/// Gap between the anchor and the panel, and between the panel and the screen's edge.
constexpr int gap = 4;

/// The panel's top-left corner for a panel of `size` on a screen whose
/// free area is `available`. `icon` is the tray icon's rectangle (empty when
/// the tray does not tell); `pointer` is where the click happened.
QPoint topLeft(const QRect &icon, const QPoint &pointer, const QSize &size, const QRect &available);

} // namespace TrayPanelPlacement
