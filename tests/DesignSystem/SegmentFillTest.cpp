// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/SegmentFill.h"

#include <gtest/gtest.h>

#include <limits>

// Checks how a fraction becomes a number of filled segments: 0.9 of 5 is 4.5 and fills 5, values
// outside 0 to 1 are clamped, and NaN or a segment count of zero or less fills none.
TEST(SegmentFillTest, RoundsHalvesAwayFromZeroWithinBounds)
{
    const struct
    {
        double value;
        int segments, filled;
    } cases[] = {
        {0.65, 5, 3}, // 3.25
        {0.8, 5, 4},
        {0.9, 5, 5}, // 4.5
        {0.95, 5, 5},
        {1.3, 5, 5},
        {-0.2, 5, 0},
        {0.1, 5, 1}, // 0.5
        {0.0, 5, 0},
        {0.5, 0, 0},
        {0.5, -3, 0},
        {std::numeric_limits<double>::quiet_NaN(), 5, 0},
        {std::numeric_limits<double>::infinity(), 5, 5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SegmentFill::filledSegments(c.value, c.segments), c.filled) << c.value << " of " << c.segments;
}
