// SPDX-License-Identifier: GPL-3.0-or-later
// Labelling the diarizer's segments and handing tokens to speakers.
#include "Services/FileTranscription/SpeakerAlignment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// U+2581 stands at the start of a token that begins a new word. It turns into a blank in the text,
// and the blank before a segment's first word is dropped.
const QString marker = QString(QChar(0x2581));

struct Expected {
    std::optional<QString> speaker;
    double start, end;
    QString text;
};

// An ASSERT leaves only this helper, not the calling test, but that is enough to keep the loop
// from indexing past the shorter list. The streamed index tells which segment differs.
void expectSegments(const std::vector<TranscriptSegment> &got, const std::vector<Expected> &want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].speaker, want[i].speaker) << i;
        EXPECT_DOUBLE_EQ(got[i].start, want[i].start) << i;
        EXPECT_DOUBLE_EQ(got[i].end, want[i].end) << i;
        EXPECT_EQ(got[i].text, want[i].text) << i;
    }
}

// The turns leave a gap from 9 s to 11 s, so a midpoint of 10 s is equally far from both.
const std::vector<SpeakerTurn> twoTurns{{u"Speaker 1"_s, 0, 9}, {u"Speaker 2"_s, 11, 20}};

} // namespace

TEST(SpeakerAlignmentTest, SpeakersAreNumberedByFirstAppearanceAndTiesKeepTheirOrder)
{
    // The input is out of time order on purpose: A is listed first but starts at 5 s, after B at 0
    // s. C and the second A both start at 9 s, so only a stable sort keeps C ahead.
    const auto turns = SpeakerAlignment::makeSpeakerTurns(
        {{u"A"_s, 5, 9}, {u"B"_s, 0, 5}, {u"C"_s, 9, 10}, {u"A"_s, 9, 12}});
    ASSERT_EQ(turns.size(), 4u);
    EXPECT_EQ(turns[0].label, u"Speaker 1"_s); // B, heard first
    EXPECT_EQ(turns[1].label, u"Speaker 2"_s); // A
    EXPECT_EQ(turns[2].label, u"Speaker 3"_s); // C before A at the same start
    EXPECT_EQ(turns[3].label, u"Speaker 2"_s);
    EXPECT_DOUBLE_EQ(turns[3].end, 12.0);
}

TEST(SpeakerAlignmentTest, TokensGoToTheTurnHoldingTheirMidpointElseTheNearest)
{
    struct Case {
        double start, end;
        QString speaker;
    } cases[] = {
        {8.8, 9.2, u"Speaker 1"_s},    // midpoint on the border of adjacent turns: the earlier
        {10.0, 10.4, u"Speaker 2"_s},  // 1.2 s after the first, 0.8 s before the second
        {9.8, 10.2, u"Speaker 1"_s},   // exactly halfway: the earlier
        {25.0, 26.0, u"Speaker 2"_s},  // after every turn
    };
    // With touching turns, the token from 8.8 s to 9.2 s has its midpoint at 9.0 s, which is the
    // end of one turn and the start of the next.
    const std::vector<SpeakerTurn> adjacent{{u"Speaker 1"_s, 0, 9}, {u"Speaker 2"_s, 9, 20}};
    for (const Case &c : cases) {
        // Comparing doubles with == works here because both sides come from the same literal.
        const auto &turns = c.start == 8.8 ? adjacent : twoTurns;
        const auto got = SpeakerAlignment::align(u"x"_s, {{marker + u"x"_s, c.start, c.end}}, turns, 30);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].speaker, c.speaker) << c.start;
    }
}

TEST(SpeakerAlignmentTest, RunsOfOneSpeakerBecomeSegments)
{
    // A segment runs from the start of its first token to the end of its last, here 1 s to 3.5 s,
    // not over the whole turn.
    const auto got = SpeakerAlignment::align(u"Hello world again"_s,
                                             {{marker + u"Hello"_s, 1, 2}, {marker + u"world"_s, 2, 3.5},
                                              {marker + u"again"_s, 12, 13}},
                                             twoTurns, 20);
    expectSegments(got, {{u"Speaker 1"_s, 1, 3.5, u"Hello world"_s}, {u"Speaker 2"_s, 12, 13, u"again"_s}});
}

TEST(SpeakerAlignmentTest, BlanksAreSqueezedInOnePass)
{
    // Three blanks become two: the pass turns a pair into one blank and moves on, without looking
    // again at what it has just written.
    const auto got = SpeakerAlignment::align(u"a b"_s, {{u"a   b"_s, 1, 2}}, twoTurns, 20);
    expectSegments(got, {{u"Speaker 1"_s, 1, 2, u"a  b"_s}});
}

TEST(SpeakerAlignmentTest, FallbacksWithoutTokensTurnsOrText)
{
    const std::vector<SpeakerTurn> one{{u"Speaker 1"_s, 0, 5}};
    // Without tokens the text becomes one segment over the whole duration of 7 s, even though the
    // turn ends at 5 s. A lone turn still gives it a speaker; with two turns the speaker stays
    // empty.
    expectSegments(SpeakerAlignment::align(u"text"_s, {}, one, 7), {{u"Speaker 1"_s, 0, 7, u"text"_s}});
    expectSegments(SpeakerAlignment::align(u"text"_s, {}, twoTurns, 7), {{std::nullopt, 0, 7, u"text"_s}});
    expectSegments(SpeakerAlignment::align(u"text"_s, {{marker + u"text"_s, 1, 2}}, {}, 7),
                   {{std::nullopt, 0, 7, u"text"_s}});
    // Tokens made of nothing but the marker leave no words to share out, so the full text is kept
    // as a single segment.
    expectSegments(SpeakerAlignment::align(u"whole"_s, {{marker, 1, 2}, {marker, 12, 13}}, twoTurns, 20),
                   {{u"Speaker 1"_s, 0, 20, u"whole"_s}});
}
