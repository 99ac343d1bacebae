// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

/// The screens the floating display can be placed on, in global desktop
/// coordinates (logical pixels, y growing downwards as on X11).
class HUDScreens
{
public:
    /// One screen: its whole area and the part that panels and docks leave free.
    struct Screen
    {
        QRectF frame;
        QRectF visibleFrame;
    };

    virtual ~HUDScreens() = default;

    /// Every screen, in the desktop's order.
    virtual QList<Screen> screens() const = 0;
    /// Index into screens() of the screen that holds the focused window;
    /// none when no window has the focus or it lies on no screen.
    virtual std::optional<int> mainScreen() const = 0;
    /// Where the pointer is now.
    virtual QPointF pointer() const = 0;
};
