// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/MenuBar/TrayPanelPlacement.h"

#include <algorithm>

namespace TrayPanelPlacement {

QPoint topLeft(const QRect &icon, const QPoint &pointer, const QSize &size, const QRect &available)
{
    const QRect anchor = icon.isValid() && !icon.isEmpty() ? icon : QRect(pointer, QSize(1, 1));
    const bool below = anchor.center().y() < available.center().y();
    int x = anchor.x() + (anchor.width() - size.width()) / 2;
    int y = below ? anchor.bottom() + 1 + gap : anchor.top() - gap - size.height();
    // Keep the whole panel on screen; a panel taller or wider than the
    // screen keeps its top-left corner visible.
    x = std::max(available.left() + gap, std::min(x, available.right() + 1 - gap - size.width()));
    y = std::max(available.top() + gap, std::min(y, available.bottom() + 1 - gap - size.height()));
    return {x, y};
}

} // namespace TrayPanelPlacement
