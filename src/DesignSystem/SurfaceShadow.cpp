// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/SurfaceShadow.h"

namespace {

QColor black(qreal alpha)
{
    QColor color(Qt::black);
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

SurfaceShadow SurfaceShadow::forElevation(int level)
{
    switch (level) {
    case 0:
        // The default colour is transparent, and ShadowItem::paint() returns early for zero alpha.
        return {};
    case 1:
        return {black(0.07), 10, 3};
    case 2:
        return {black(0.12), 22, 9};
    // Catches negative levels as well as 3 and above.
    default:
        return {black(0.18), 42, 18};
    }
}
