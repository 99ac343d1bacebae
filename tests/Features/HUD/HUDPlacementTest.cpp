// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHUDPanel.h"

#include "Features/HUD/HUDPlacement.h"

#include <gtest/gtest.h>

namespace {

// A 1920 × 1080 screen with a 32-pixel panel on top and a second
// 1280 × 1024 screen to its right with a 48-pixel dock at its bottom.
const HUDScreens::Screen left{{0, 0, 1920, 1080}, {0, 32, 1920, 1048}};
// It starts at x 1920, where the left screen ends, and its visible frame stops at y 976. A
// placement on it therefore shows that both the screen's offset and its own reserved strip are
// counted.
const HUDScreens::Screen right{{1920, 0, 1280, 1024}, {1920, 0, 1280, 976}};
const QSizeF card{448, 160};

struct PlacementCase
{
    const char *name;
    HUDPosition position;
    QSizeF size;
    HUDScreens::Screen screen;
    // Left empty in the rows with a fixed position, whose expected corner does not depend on it.
    QPointF pointer;
    QPointF expected;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

// Just the visible frame is passed on, so the strips taken by panels and docks are already left
// out of the sums.
TEST_P(PlacementTest, PlacesTheTopLeftCorner)
{
    const PlacementCase &c = GetParam();
    EXPECT_EQ(HUDPlacement::origin(c.position, c.size, c.screen.visibleFrame, c.pointer), c.expected) << c.name;
}

// Centring gives (1920 - 448) / 2 = 736. Near the cursor, x is the pointer less half the card,
// 1000 - 224 = 776, then held 8 inside the frame: a pointer at 30 gives -194 and so 8. When both
// margins cannot be kept, the oversized rows fix which one yields: a width of 1910 ends at x 2,
// giving up the left margin, and a height of 1040 ends at y 40, giving up the bottom one.
INSTANTIATE_TEST_SUITE_P(
    Positions, PlacementTest,
    ::testing::Values(
        // Fixed placements: 20 from the visible frame's edges (y grows downwards).
        PlacementCase{"bottom centre", HUDPosition::bottomCenter, card, left, {}, {736, 1080 - 160 - 20}},
        PlacementCase{"bottom leading", HUDPosition::bottomLeading, card, left, {}, {20, 900}},
        PlacementCase{"bottom trailing", HUDPosition::bottomTrailing, card, left, {}, {1920 - 448 - 20, 900}},
        PlacementCase{"top centre under the top panel", HUDPosition::topCenter, card, left, {}, {736, 32 + 20}},
        PlacementCase{"bottom centre above the dock of the second screen", HUDPosition::bottomCenter, card, right, {},
                      {1920 + 416, 976 - 160 - 20}},
        // Near the cursor: centred on the pointer, 16 below it.
        PlacementCase{"near cursor", HUDPosition::nearCursor, card, left, {1000, 400}, {776, 416}},
        PlacementCase{"near cursor, left edge", HUDPosition::nearCursor, card, left, {30, 400}, {8, 416}},
        PlacementCase{"near cursor, right edge", HUDPosition::nearCursor, card, left, {1915, 400}, {1920 - 448 - 8, 416}},
        PlacementCase{"near cursor, bottom edge", HUDPosition::nearCursor, card, left, {1000, 1075}, {776, 1080 - 160 - 8}},
        PlacementCase{"near cursor, on the second screen's left edge", HUDPosition::nearCursor, card, right, {1925, 10},
                      {1928, 26}},
        // Too big for the frame: the right and top margins win.
        PlacementCase{"wider than the frame", HUDPosition::bottomLeading, {1910, 160}, left, {}, {1920 - 1910 - 8, 900}},
        PlacementCase{"taller than the frame", HUDPosition::bottomCenter, {448, 1040}, left, {}, {736, 32 + 8}}),
    [](const auto &info) {
        // Test names may hold only letters, digits and underscores, so "near cursor, left edge"
        // becomes near_cursor__left_edge. Two rows whose names differ just in punctuation would
        // clash.
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(HUDScreenChoice, NearCursorTakesThePointersScreenOthersTheFocusedWindows)
{
    FakeHUDScreens screens;
    screens.list = {left, right};
    screens.main = 0;
    // The pointer is on the right screen while main, an index into the list, names the left one,
    // so the two rules give different answers.
    screens.pointerAt = {2500, 500};
    EXPECT_EQ(HUDPlacement::screenFor(HUDPosition::nearCursor, screens).frame, right.frame);
    EXPECT_EQ(HUDPlacement::screenFor(HUDPosition::bottomCenter, screens).frame, left.frame);
    screens.main = 1;
    EXPECT_EQ(HUDPlacement::screenFor(HUDPosition::topCenter, screens).frame, right.frame);
    // The shared edge belongs to the screen on its right.
    screens.main = 0;
    // x 1920 is both the end of the left frame and the start of the right one. If a screen counted
    // its far edge as its own, the left one could claim this point too.
    screens.pointerAt = {1920, 10};
    EXPECT_EQ(HUDPlacement::screenFor(HUDPosition::nearCursor, screens).frame, right.frame);
}

TEST(HUDScreenChoice, FallsBackToTheFocusedWindowsScreenThenTheFirst)
{
    FakeHUDScreens screens;
    screens.list = {left, right};
    screens.pointerAt = {-500, -500}; // on no screen
    screens.main = 1;
    EXPECT_EQ(HUDPlacement::screenFor(HUDPosition::nearCursor, screens).frame, right.frame);
    // With neither a screen under the pointer nor a main index, the first in the list is taken.
    screens.main.reset();
    EXPECT_EQ(HUDPlacement::screenFor(HUDPosition::nearCursor, screens).frame, left.frame);
    // The index is past the end of a list of two, so it has to be checked before it is used.
    screens.main = 7; // a screen that went away
    EXPECT_EQ(HUDPlacement::screenFor(HUDPosition::bottomCenter, screens).frame, left.frame);
    // With no screens at all the result is a screen with a null frame, which a caller can test
    // for.
    screens.list.clear();
    EXPECT_TRUE(HUDPlacement::screenFor(HUDPosition::bottomCenter, screens).frame.isNull());
}

TEST(HUDScreenChoice, APointerOffEveryScreenIsClampedIntoTheChosenOne)
{
    // The raw corner would be (-724, -484). Clamping moves it to 8 inside the frame's left and top
    // edges, 1920 + 8 and 0 + 8.
    const QPointF at = HUDPlacement::origin(HUDPosition::nearCursor, card, right.visibleFrame, {-500, -500});
    EXPECT_EQ(at, QPointF(1928, 8));
}

} // namespace
