// SPDX-License-Identifier: GPL-3.0-or-later
// How speech regions are joined into the utterances the batch recogniser
// decodes, and how times in the joined audio map back to the recording.
#include "Services/FileTranscription/BatchRecognizer.h"

#include <gtest/gtest.h>

namespace {

constexpr size_t s = 16000; // one second

using Pieces = std::vector<std::pair<size_t, size_t>>;

std::vector<Pieces> piecesOf(const std::vector<SpeechRegion> &regions, UtteranceJoining joining)
{
    std::vector<Pieces> out;
    for (const UtterancePlan &plan : BatchRecognizer::plan(regions, joining))
        out.push_back(plan.pieces);
    return out;
}

} // namespace

TEST(UtterancePlanTest, RegionsJoinAcrossShortPausesUpToTheLongestSpan)
{
    // Pauses of 0.5 s, 1.5 s and 3 s between four 2-second regions.
    const std::vector<SpeechRegion> regions{{0, 2 * s}, {5 * s / 2, 9 * s / 2}, {6 * s, 8 * s}, {11 * s, 13 * s}};
    struct Case {
        const char *what;
        UtteranceJoining joining;
        std::vector<Pieces> expected;
    };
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

TEST(UtterancePlanTest, TimesInTheJoinedAudioMapBackToTheRecording)
{
    const UtterancePlan plan{{{s, 3 * s}, {10 * s, 12 * s}}};
    EXPECT_DOUBLE_EQ(plan.recordingTime(0.0), 1.0);
    EXPECT_DOUBLE_EQ(plan.recordingTime(1.5), 2.5);
    EXPECT_DOUBLE_EQ(plan.recordingTime(2.0), 10.0);
    EXPECT_DOUBLE_EQ(plan.recordingTime(3.25), 11.25);
    // Past the end (a word's end rounded up) stays in the last piece.
    EXPECT_DOUBLE_EQ(plan.recordingTime(4.5), 12.5);
}
