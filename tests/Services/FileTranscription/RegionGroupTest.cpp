// SPDX-License-Identifier: GPL-3.0-or-later
// How speech regions are grouped for the cepstral mean the batch recogniser
// normalises them by.
#include "Services/FileTranscription/BatchRecognizer.h"

#include <gtest/gtest.h>

namespace {

// Region bounds are counted in samples, so fractions of a second are written as integer products:
// 5 * s / 2 is 40000, or 2.5 s. Multiplying first keeps halves and quarters exact.
constexpr size_t s = 16000; // one second

using Pieces = std::vector<std::pair<size_t, size_t>>;

// Reduces each group to its pieces so that a whole plan compares in one EXPECT_EQ, with the order
// of groups and pieces included.
std::vector<Pieces> piecesOf(const std::vector<SpeechRegion> &regions, UtteranceJoining joining)
{
    std::vector<Pieces> out;
    for (const RegionGroup &group : BatchRecognizer::plan(regions, joining))
        out.push_back(group.pieces);
    return out;
}

} // namespace

TEST(RegionGroupTest, RegionsGroupAcrossShortPausesUpToTheLongestSpan)
{
    // Pauses of 0.5 s, 1.5 s and 3 s between four 2-second regions.
    const std::vector<SpeechRegion> regions{{0, 2 * s}, {5 * s / 2, 9 * s / 2}, {6 * s, 8 * s}, {11 * s, 13 * s}};
    struct Case {
        const char *what;
        UtteranceJoining joining;
        std::vector<Pieces> expected;
    };
    // The last case traced: the pause from 2 s to 2.5 s keeps 0.25 s, so the first piece ends at
    // 2.25 s; the pause from 4.5 s to 6 s leaves 4.75 s. With a limit of 5 s, the third region
    // would stretch the group to 8 s and so starts a new one.
    const std::vector<Case> cases{
        {"alone", {0.0, 30.0, 0.0}, {{{0, 2 * s}}, {{5 * s / 2, 9 * s / 2}}, {{6 * s, 8 * s}}, {{11 * s, 13 * s}}}},
        {"pauses under 2 s, whole pauses", {2.0, 30.0, 1000.0}, {{{0, 8 * s}}, {{11 * s, 13 * s}}}},
        {"at most 5 s", {2.0, 5.0, 1000.0}, {{{0, 9 * s / 2}}, {{6 * s, 8 * s}}, {{11 * s, 13 * s}}}},
        {"pauses cut to 0.25 s",
         {2.0, 30.0, 0.25},
         {{{0, 9 * s / 4}, {5 * s / 2, 19 * s / 4}, {6 * s, 8 * s}}, {{11 * s, 13 * s}}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(piecesOf(regions, c.joining), c.expected) << c.what;
    EXPECT_TRUE(BatchRecognizer::plan({}, UtteranceJoining::standard()).empty());
}

TEST(RegionGroupTest, EveryRegionIsDecodedOnItsOwnInItsGroup)
{
    const std::vector<SpeechRegion> regions{{0, 2 * s}, {5 * s / 2, 9 * s / 2}, {11 * s, 13 * s}};
    const std::vector<RegionGroup> groups = BatchRecognizer::plan(regions, {2.0, 30.0, 0.25});
    // The sizes are asserted, not expected, because the lines below index into both lists.
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0].regions.size(), 2u);
    // The region keeps its own bounds, without any of the pause that the group's pieces carry.
    EXPECT_EQ(groups[0].regions[1].begin, 5 * s / 2);
    EXPECT_EQ(groups[0].regions[1].end, 9 * s / 2);
    ASSERT_EQ(groups[1].regions.size(), 1u);
    EXPECT_EQ(groups[1].regions[0].begin, 11 * s);
}
