// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/HUDPlacement.h"

#include <algorithm>

QPointF HUDPlacement::origin(HUDPosition position, QSizeF size, const QRectF &vf, QPointF pointer)
{
    const double w = size.width();
    const double h = size.height();
    const double centreX = vf.center().x() - w / 2;
    const double bottomY = vf.bottom() - h - edgeMargin;
    QPointF at;
    switch (position) {
    case HUDPosition::bottomCenter: at = {centreX, bottomY}; break;
    case HUDPosition::bottomLeading: at = {vf.left() + edgeMargin, bottomY}; break;
    case HUDPosition::bottomTrailing: at = {vf.right() - w - edgeMargin, bottomY}; break;
    case HUDPosition::topCenter: at = {centreX, vf.top() + edgeMargin}; break;
    case HUDPosition::nearCursor: at = {pointer.x() - w / 2, pointer.y() + cursorGap}; break;
    }
    // The right and top bounds go last: an oversized panel keeps its right
    // edge (the buttons) and its top edge (the status line) on screen.
    double x = std::max(at.x(), vf.left() + clampMargin);
    x = std::min(x, vf.right() - w - clampMargin);
    double y = std::min(at.y(), vf.bottom() - h - clampMargin);
    y = std::max(y, vf.top() + clampMargin);
    return {x, y};
}

HUDScreens::Screen HUDPlacement::screenFor(HUDPosition position, const HUDScreens &provider)
{
    const QList<HUDScreens::Screen> screens = provider.screens();
    if (position == HUDPosition::nearCursor) {
        const QPointF pointer = provider.pointer();
        for (const HUDScreens::Screen &screen : screens) {
            // Half-open, as a pointer on the shared edge of two screens
            // belongs to the one on the right (below).
            const QRectF &f = screen.frame;
            if (pointer.x() >= f.left() && pointer.x() < f.right() && pointer.y() >= f.top() && pointer.y() < f.bottom())
                return screen;
        }
    }
    if (const auto main = provider.mainScreen(); main && *main >= 0 && *main < screens.size())
        return screens.at(*main);
    return screens.isEmpty() ? HUDScreens::Screen{} : screens.first();
}
