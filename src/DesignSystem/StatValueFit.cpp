// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/StatValueFit.h"

#include <algorithm>

namespace StatValueFit {

qreal pointSize(qreal naturalWidth, qreal availableWidth)
{
    // Also keeps a zero or negative width out of the division.
    if (naturalWidth <= availableWidth || availableWidth <= 0 || naturalWidth <= 0)
        return fullSize;
    // A text 200 wide gets 19.5 points in 150; in 100 it would get 13, so the minimum of 15.6
    // holds.
    return std::max(minimumSize, fullSize * availableWidth / naturalWidth);
}

bool truncates(qreal naturalWidth, qreal availableWidth)
{
    const qreal size = pointSize(naturalWidth, availableWidth);
    // The small margin keeps rounding errors from reporting a text scaled to fit exactly as too
    // wide.
    return availableWidth > 0 && naturalWidth * size / fullSize > availableWidth + 1e-9;
}

} // namespace StatValueFit
