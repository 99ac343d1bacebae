// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HUDPosition.h"
#include "Features/HUD/HUDScreens.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

/// Where the floating display goes: the screen and the top-left corner for
/// each placement setting. Desktop coordinates, y growing downwards.
class HUDPlacement
{
public:
    /// Distance from the visible frame's edges of the four fixed placements.
    static constexpr double edgeMargin = 20;
    /// Gap between the pointer and the panel's top edge for `nearCursor`.
    static constexpr double cursorGap = 16;
    /// The panel never comes closer than this to the visible frame's edges.
    static constexpr double clampMargin = 8;

    /// The top-left corner of a panel of `size` for `position` inside
    /// `visibleFrame`, with the pointer at `pointer`, clamped into the frame.
    /// A panel too wide (tall) for the frame keeps the margin at the right (top).
    static QPointF origin(HUDPosition position, QSizeF size, const QRectF &visibleFrame, QPointF pointer);

    /// The screen to place on: for `nearCursor` the first screen whose frame
    /// holds the pointer; otherwise, or when none does, the screen with the
    /// focused window, else the first screen. A default (empty) screen when
    /// there is none at all.
    static HUDScreens::Screen screenFor(HUDPosition position, const HUDScreens &screens);
};
