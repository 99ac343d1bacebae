// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/StatValueFit.h"

#include <gtest/gtest.h>

TEST(StatValueFitTest, ShrinksToSixtyPercentThenTruncates)
{
    const struct
    {
        double natural, available, size;
        bool truncates;
    } cases[] = {
        {80, 100, 26, false},   // fits
        {100, 100, 26, false},  // exactly fits
        {130, 100, 20, false},  // shrinks to fit
        {100 / 0.6, 100, 15.6, false}, // shrinks to the floor and just fits
        {300, 100, 15.6, true}, // cannot shrink further: truncated
        {300, 0, 26, false},    // width not known yet
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.natural << " in " << c.available);
        EXPECT_NEAR(StatValueFit::pointSize(c.natural, c.available), c.size, 1e-9);
        EXPECT_EQ(StatValueFit::truncates(c.natural, c.available), c.truncates);
    }
}
