// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/CoordinatorFixture.h"
#include "FakeHUDPanel.h"

#include "Features/HUD/HUDController.h"

using namespace std::chrono_literals;

namespace {

class HUDControllerTest : public CoordinatorFixture
{
protected:
    HUDControllerTest()
    {
        // Two screens side by side, the second starting at x = 1920. In each, the second rectangle
        // is smaller: the first screen loses 32 pixels at the top, the other 48 at the bottom.
        screens.list = {{{0, 0, 1920, 1080}, {0, 32, 1920, 1048}}, {{1920, 0, 1280, 1024}, {1920, 0, 1280, 976}}};
        screens.main = 0;
        makeController();
    }

    void makeController()
    {
        // Reduced motion is passed as a function, so a test can change the flag after the
        // controller has been built.
        controller = std::make_unique<HUDController>(*coordinator, *settings, panel, screens, clock,
                                                     [this] { return reduceMotion; });
    }

    /// A session starts (the coordinator asks for the HUD) and the controller follows.
    void dictate()
    {
        start();
        // Lets pending work run without moving the clock, so a fade is still at its start when
        // this returns.
        advance(0ms);
    }
    /// The session is cancelled; 0.9 s later the coordinator lets the HUD go.
    void cancelAndWaitForHide()
    {
        launch(coordinator->cancelDictation());
        advance(900ms);
    }

    FakeHUDPanel panel;
    FakeHUDScreens screens;
    bool reduceMotion = false;
    // Declared after the panel and screens it uses, so it is destroyed before them.
    std::unique_ptr<HUDController> controller;
};

TEST_F(HUDControllerTest, NothingShowsAtLaunch)
{
    advance(1s);
    EXPECT_FALSE(panel.visible);
    // The fake starts with an alpha of 1, so 0 shows that the controller set it.
    EXPECT_EQ(panel.currentAlpha, 0);
    EXPECT_TRUE(panel.calls.isEmpty());
    EXPECT_FALSE(controller->isShown());
}

TEST_F(HUDControllerTest, AShowFitsThePanelPlacesItAndFadesItIn)
{
    dictate();
    EXPECT_TRUE(controller->isShown());
    EXPECT_EQ(panel.calls, QStringList{u"front"_s});
    EXPECT_EQ(panel.currentSize, QSizeF(448, 160));
    // Centred across, (1920 - 448) / 2 = 736; from the bottom, 1080 - 160 - 20 = 900, with a
    // margin of 20.
    EXPECT_EQ(panel.origin, QPointF(736, 900)) << "bottom centre of the focused window's screen";
    advance(110ms);
    EXPECT_GT(panel.currentAlpha, 0.5) << "ease-out: more than half way at half time";
    EXPECT_LT(panel.currentAlpha, 1);
    advance(110ms);
    EXPECT_DOUBLE_EQ(panel.currentAlpha, 1);
}

TEST_F(HUDControllerTest, AHideFadesOutThenOrdersThePanelOut)
{
    dictate();
    advance(220ms);
    const quint64 tokenBefore = controller->hideToken();
    cancelAndWaitForHide();
    EXPECT_FALSE(controller->isShown());
    // Each hide raises the token by one. isShown() turns false as soon as the hide begins, while
    // the panel itself stays visible until the 220 ms fade is over.
    EXPECT_EQ(controller->hideToken(), tokenBefore + 1);
    EXPECT_TRUE(panel.visible) << "still fading";
    advance(220ms);
    EXPECT_DOUBLE_EQ(panel.currentAlpha, 0);
    EXPECT_EQ(panel.calls, (QStringList{u"front"_s, u"out"_s}));
}

TEST_F(HUDControllerTest, AShowDuringTheFadeOutComesBackWithoutOrderingOut)
{
    dictate();
    advance(220ms);
    cancelAndWaitForHide();
    advance(100ms);
    const double midFade = panel.currentAlpha;
    ASSERT_GT(midFade, 0);
    ASSERT_LT(midFade, 1);
    dictate(); // a new session while the panel fades
    advance(16ms);
    EXPECT_GT(panel.currentAlpha, midFade) << "rises from where the fade-out left it";
    // Runs well past the moment the interrupted fade-out would have ended, so a leftover order-out
    // would appear in calls.
    advance(1s);
    EXPECT_DOUBLE_EQ(panel.currentAlpha, 1);
    EXPECT_EQ(panel.calls, QStringList{u"front"_s}) << "never ordered out in between";
}

TEST_F(HUDControllerTest, APositionChangeMovesAShownPanelAtOnceAndAHiddenOneNot)
{
    dictate();
    advance(220ms);
    screens.pointerAt = {2500, 300};
    settings->setHudPosition(HUDPosition::nearCursor);
    advance(0ms);
    // x = 2500 lies on the second screen, which spans 1920 to 3200. The panel is centred on the
    // pointer, 224 being half of 448, and its top sits 16 below it, at 316.
    EXPECT_EQ(panel.origin, QPointF(2500 - 224, 316)) << "on the pointer's screen";
    EXPECT_DOUBLE_EQ(panel.currentAlpha, 1) << "no fade";
    cancelAndWaitForHide();
    advance(220ms);
    const QStringList calls = panel.calls;
    settings->setHudPosition(HUDPosition::topCenter);
    // Longer than a fade, so one started by mistake would have shown itself by now.
    advance(300ms);
    EXPECT_EQ(panel.calls, calls);
    EXPECT_FALSE(panel.visible);
    EXPECT_EQ(panel.currentAlpha, 0);
}

TEST_F(HUDControllerTest, WithReducedMotionShowAndHideAreImmediate)
{
    reduceMotion = true;
    dictate();
    // No time has passed since the show, so the alpha was set directly and not by a fade.
    EXPECT_DOUBLE_EQ(panel.currentAlpha, 1);
    cancelAndWaitForHide();
    EXPECT_DOUBLE_EQ(panel.currentAlpha, 0);
    EXPECT_EQ(panel.calls, (QStringList{u"front"_s, u"out"_s}));
}

TEST_F(HUDControllerTest, SizesOfOnePixelOrLessAreNotReal)
{
    // A height of 1 is enough to reject the fitting size. The panel keeps its 384 by 120 and is
    // still placed, hence the one move.
    panel.fitting = {448, 1};
    dictate();
    EXPECT_EQ(panel.currentSize, QSizeF(384, 120)) << "fitting size ignored";
    EXPECT_EQ(panel.moves, 1);
    cancelAndWaitForHide();
    advance(220ms);
    // Now the panel's own width is too small, and the fitting size is still rejected, so nothing
    // corrects it and the move is skipped.
    panel.currentSize = {1, 120};
    dictate();
    EXPECT_EQ(panel.moves, 1) << "a panel of no size is not moved";
}

TEST_F(HUDControllerTest, GrowingContentIsRefittedAndKeptInPlace)
{
    dictate();
    panel.grow({448, 190});
    EXPECT_EQ(panel.currentSize, QSizeF(448, 190));
    // The top rises from 900 to 870 while the bottom edge stays at 1060. No clock step is needed,
    // as the refit happens while the signal is being handled.
    EXPECT_EQ(panel.origin, QPointF(736, 1080 - 190 - 20)) << "grows upwards from the bottom margin";
}

TEST_F(HUDControllerTest, AControllerGoneDuringTheFadeOutLeavesThePanelAlone)
{
    dictate();
    advance(220ms);
    cancelAndWaitForHide();
    // Destroyed part way through the fade. The clock then runs past its end, and no order-out may
    // reach the panel, which outlives the controller.
    controller.reset();
    advance(1s);
    EXPECT_EQ(panel.calls, QStringList{u"front"_s});
}

} // namespace
