// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/ButtonLook.h"

#include <gtest/gtest.h>

// Pins the numbers behind the three button looks. The primary look is worked out from size,
// pressed and enabled, the secondary and ghost looks from pressed alone. For the primary, state
// sets the fill, rim and scale, while its shadow opacity depends on size as well when the button
// is enabled and not pressed.
TEST(ButtonLookTest, PrimarySizesAndStates)
{
    const struct
    {
        bool large, pressed, enabled;
        double fill, rim, shadow, scale;
    } cases[] = {
        {false, false, true, 1.0, 0.2, 0.28, 1},  {true, false, true, 1.0, 0.2, 0.4, 1},
        {false, true, true, 0.86, 0.2, 0, 0.98}, {true, true, true, 0.86, 0.2, 0, 0.98},
        {false, false, false, 0.4, 0, 0, 1},     {true, true, false, 0.4, 0, 0, 1}, // disabled is never pressed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "large " << c.large << " pressed " << c.pressed << " enabled " << c.enabled);
        const ButtonLook look = ButtonLook::primary(c.large, c.pressed, c.enabled);
        EXPECT_DOUBLE_EQ(look.fillOpacity, c.fill);
        EXPECT_DOUBLE_EQ(look.rimOpacity, c.rim);
        EXPECT_DOUBLE_EQ(look.shadowOpacity, c.shadow);
        EXPECT_DOUBLE_EQ(look.scale, c.scale);
        // These five follow from size alone, so pressing or disabling a button must not change its
        // padding or corners.
        EXPECT_EQ(look.horizontalPadding, c.large ? 20 : 16);
        EXPECT_EQ(look.verticalPadding, c.large ? 12 : 9);
        EXPECT_EQ(look.radius, c.large ? 11 : 8);
        EXPECT_EQ(look.shadowBlur, c.large ? 12 : 8);
        EXPECT_EQ(look.shadowOffsetY, c.large ? 4 : 3);
    }
}

TEST(ButtonLookTest, SecondaryAndGhostStates)
{
    // Compared with a tolerance, so a rounding difference in the last bits does not fail it.
    EXPECT_NEAR(ButtonLook::secondary(false).shadowOpacity, 0.049, 1e-12);
    EXPECT_EQ(ButtonLook::secondary(true).shadowOpacity, 0);
    EXPECT_EQ(ButtonLook::secondary(false).fillOpacity, 1.0);
    EXPECT_EQ(ButtonLook::secondary(true).fillOpacity, 0.6);
    EXPECT_EQ(ButtonLook::secondary(true).scale, 0.98);
    EXPECT_EQ(ButtonLook::ghost(false).fillOpacity, 0);
    EXPECT_EQ(ButtonLook::ghost(true).fillOpacity, 0.7);
    // Unlike the other two looks, a pressed ghost button does not shrink.
    EXPECT_EQ(ButtonLook::ghost(true).scale, 1);
}
