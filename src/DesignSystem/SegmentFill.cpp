// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/SegmentFill.h"

#include <algorithm>
#include <cmath>

namespace SegmentFill {

int filledSegments(double value, int segments)
{
    if (segments <= 0 || std::isnan(value))
        return 0;
    const double clamped = std::clamp(value, 0.0, 1.0);
    const auto rounded = int(std::round(clamped * segments)); // std::round takes halves away from zero
    return std::clamp(rounded, 0, segments);
}

} // namespace SegmentFill
