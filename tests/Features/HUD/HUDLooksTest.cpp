// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/HUDLooks.h"

#include <gtest/gtest.h>

namespace {

// Passes plain values to the static look functions and compares the numbers that come back, so
// nothing is drawn and no test leaves state for the next. Button looks run as a table of flags,
// the processing band is taken at its two end points, and the caret is taken both by on/off flag
// and by elapsed milliseconds. The last test cuts a transcript to two lines with real font
// metrics.
TEST(HUDLooks, ControlsByProminenceHoverAndPress)
{
    struct Case
    {
        bool prominent, hovered, pressed;
        double fill, rim, shadow, radius, scale;
    };
    // Hover sets the opacities and press the scale. A plain control that is hovered and pressed
    // keeps the hover fill 0.2 and rim 0.45 but shrinks to 0.9 instead of growing to 1.08.
    const Case cases[] = {
        {true, false, false, 1.0, 0, 0.32, 5, 1.0},  {true, true, false, 0.9, 0, 0.5, 8, 1.08},
        {false, false, false, 0.12, 0.26, 0, 0, 1.0}, {false, true, false, 0.2, 0.45, 0, 0, 1.08},
        {false, true, true, 0.2, 0.45, 0, 0, 0.9},    {true, false, true, 1.0, 0, 0.32, 5, 0.9},
    };
    for (const Case &c : cases) {
        const HUDControlLook look = HUDLooks::control(c.prominent, c.hovered, c.pressed);
        SCOPED_TRACE(testing::Message() << c.prominent << c.hovered << c.pressed);
        EXPECT_EQ(look.fillOpacity, c.fill);
        EXPECT_EQ(look.rimOpacity, c.rim);
        EXPECT_EQ(look.shadowOpacity, c.shadow);
        EXPECT_EQ(look.shadowRadius, c.radius);
        EXPECT_EQ(look.scale, c.scale);
    }
}

TEST(HUDLooks, TheProcessingBandCrossesTheWholeTrackAndNeverThins)
{
    // The minimum of 70 takes over below 70 / 0.34, about 206: a track of 150 would otherwise get
    // a band of 51.
    EXPECT_EQ(HUDLooks::bandWidth(340), 340 * 0.34);
    EXPECT_EQ(HUDLooks::bandWidth(150), 70) << "narrower than about 206: the minimum";
    EXPECT_EQ(HUDLooks::bandOffset(340, 0), -340 * 0.34) << "wholly before the leading edge";
    EXPECT_EQ(HUDLooks::bandOffset(340, 1), 340) << "wholly past the trailing edge";
}

TEST(HUDLooks, TheCaretBlinksOrHoldsStill)
{
    // With the first flag set the caret holds at 0.9, even though the second flag is off and would
    // otherwise dim it to 0.12.
    EXPECT_EQ(HUDLooks::caretOpacity(false, true), 0.95);
    EXPECT_EQ(HUDLooks::caretOpacity(false, false), 0.12);
    EXPECT_EQ(HUDLooks::caretOpacity(true, false), 0.9);
}

// Stepped by the display's clock, the caret passes through what its own
// timer and fade show: on for one state, then fades off and on again.
TEST(HUDLooks, TheSteppedCaretBlinksAsItsOwnTimerAndFadeWould)
{
    // One state lasts 550 ms, and so does one fade. At 825 the first fade is half done: (0.95 +
    // 0.12) / 2 = 0.535. The last row, 51 full cycles of 1100 ms in, must still land on the dim
    // end, and a time before the start counts as on.
    const struct {
        double ms;
        double opacity;
    } cases[] = {{-20, 0.95}, {0, 0.95}, {549, 0.95}, {550, 0.95}, {825, 0.535}, {1100, 0.12},
                 {1375, 0.535}, {1650, 0.95}, {2200, 0.12}, {550 * 102, 0.12}};
    for (const auto &c : cases)
        EXPECT_NEAR(HUDLooks::caretOpacityAt(c.ms), c.opacity, 1e-9) << c.ms;
    EXPECT_LT(HUDLooks::caretOpacityAt(600), HUDLooks::caretOpacityAt(560)) << "the fade eases along";
}

} // namespace

namespace {

TEST(HUDLooks, ALongTranscriptKeepsItsEndInTwoLines)
{
    // The size is set in pixels so that the screen's resolution does not move the line breaks.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(15);
    const QString shortText = QStringLiteral("hello there");
    EXPECT_EQ(HUDLooks::transcriptTail(shortText, font, 340, 2), shortText);

    QString longText;
    for (int i = 0; i < 40; ++i)
        longText += QStringLiteral("word%1 ").arg(i);
    longText += QStringLiteral("newest");
    const QString tail = HUDLooks::transcriptTail(longText, font, 340, 2);
    EXPECT_TRUE(tail.startsWith(QStringLiteral("…"))) << tail.toStdString();
    EXPECT_TRUE(tail.endsWith(QStringLiteral("word39 newest"))) << tail.toStdString();
    EXPECT_FALSE(tail.contains(QStringLiteral("word0 "))) << tail.toStdString();
    EXPECT_LT(tail.size(), longText.size());
}

} // namespace
