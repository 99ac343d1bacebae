// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/SurfaceShadow.h"

#include <gtest/gtest.h>

// Checks the shadow chosen for each elevation: 0 has none, 1 and 2 have their own, and 3 or more,
// like a negative level, gets the strongest one.
TEST(SurfaceShadowTest, ElevationPicksTheShadow)
{
    const struct
    {
        int level;
        double opacity, blur, offsetY;
    } cases[] = {
        {-1, 0.18, 42, 18}, {0, 0, 0, 0}, {1, 0.07, 10, 3}, {2, 0.12, 22, 9},
        {3, 0.18, 42, 18},  {4, 0.18, 42, 18}, {5, 0.18, 42, 18},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        const SurfaceShadow shadow = SurfaceShadow::forElevation(c.level);
        EXPECT_NEAR(shadow.color.alphaF(), c.opacity, 0.002);
        // At level 0 the shadow is invisible, so its colour is left open.
        if (c.opacity > 0) {
            EXPECT_EQ(shadow.color.rgb() & 0xFFFFFF, 0u); // black
        }
        EXPECT_EQ(shadow.blur, c.blur);
        EXPECT_EQ(shadow.offsetY, c.offsetY);
    }
}
