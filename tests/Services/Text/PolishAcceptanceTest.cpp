// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/PolishAcceptance.h"

#include "TextTestHelpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// "w1 w2 ... wn" followed by `ending`.
QString numberedWords(int count, const QString &ending = {})
{
    QStringList words;
    // Counts from 1, so numberedWords(25) ends in w25. The ending is attached without a blank and
    // must bring its own. Distinct words keep the token comparisons below unambiguous.
    for (int i = 1; i <= count; ++i)
        words.append(u"w%1"_s.arg(i));
    return words.join(u' ') + ending;
}

} // namespace

TEST(PolishAcceptanceTest, CountsWordsAsRunsOfNonWhitespace)
{
    // The em space U+2003 separates words like a plain blank. A blank that carries a combining
    // accent does not, so the emoji row is a single word.
    const struct { const char *text; int words; } cases[] = {
        {"", 0}, {" \n\t ", 0}, {"one", 1}, {"  one two\nthree\u2003four  ", 4},
        {"it's 5 o'clock, ok?", 4}, {"\U0001F600 \u0301", 1}, {"a\r\nb", 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PolishAcceptance::wordCount(u8(c.text)), c.words) << c.text;
}

TEST(PolishAcceptanceTest, ContentTokensKeepApostrophesAndNumbers)
{
    // Tokens are lower-cased and lose surrounding marks. Both kinds of apostrophe stay inside a
    // word as written, while a hyphen splits it.
    EXPECT_EQ(PolishAcceptance::contentTokens(u8("Don't stop, it's 5 o\u2019clock.")),
              (QStringList{u8("don't"), u8("stop"), u8("it's"), u8("5"), u8("o\u2019clock")}));
    EXPECT_EQ(PolishAcceptance::contentTokens(u8("  --  ")), QStringList());
    EXPECT_EQ(PolishAcceptance::contentTokens(u8("\u00c9T\u00c9 e-mail")), (QStringList{u8("\u00e9t\u00e9"), u8("e"), u8("mail")}));
}

TEST(PolishAcceptanceTest, RepetitionIsNewFiveTokenSequencesRepeated)
{
    // "a b c d a b c d" passes because its four sequences of five tokens all differ. Repetition
    // already in the input is tolerated, but a third copy where the input had two counts as new.
    // Case and punctuation play no part.
    const struct { const char *input; const char *output; bool repeats; } cases[] = {
        {"a b c d e f", "a b c d e a b c d e", true},
        {"a b c d e a b c d e", "a b c d e a b c d e", false},
        {"a b c d e a b c d e", "a b c d e a b c d e a b c d e", true},
        {"a b c d", "a b c d a b c d", false},
        {"A, B. C d e", "a b c d e! A b C d E", true},
        {"one two three four five six", "one two three four five six", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PolishAcceptance::introducesRepetition(u8(c.input), u8(c.output)), c.repeats)
            << c.input << " -> " << c.output;
}

TEST(PolishAcceptanceTest, EndingIsTheLastSentenceOrTheLastQuarter)
{
    // Two sentences, the last with 4 tokens: that sentence is the ending.
    EXPECT_EQ(PolishAcceptance::endingTokens(u8("First one here. And the last one!"), {}),
              (QStringList{u8("and"), u8("the"), u8("last"), u8("one")}));
    // A last sentence of 3 tokens falls back to the last quarter (at least 4).
    const QString short3 = numberedWords(25, u8(". a b c."));
    const QStringList all = PolishAcceptance::contentTokens(short3);
    // Stops the test on a wrong count, since the 21 below only fits 28 tokens: 28 / 4 = 7, and 28
    // - 7 = 21.
    ASSERT_EQ(all.size(), 28);
    EXPECT_EQ(PolishAcceptance::endingTokens(short3, all), all.mid(21));
    // One sentence of 25 tokens: max(25, 16) / 4 = 6.
    const QString single = numberedWords(25);
    EXPECT_EQ(PolishAcceptance::endingTokens(single, PolishAcceptance::contentTokens(single)).size(), 6);
    // With two tokens the quarter is max(2, 16) / 4 = 4, more than there are, so the whole text is
    // the ending.
    EXPECT_EQ(PolishAcceptance::endingTokens(u8("one sentence"), {u8("one"), u8("sentence")}),
              (QStringList{u8("one"), u8("sentence")}));
}

TEST(PolishAcceptanceTest, DropsEndingWhenLessThanHalfTheEndingSurvives)
{
    // 24 numbered words plus 5 make 29 tokens, just enough to be judged, with a last sentence long
    // enough to serve as the ending.
    const QString input = numberedWords(24, u8(". the quick brown fox jumps."));
    const struct { QString input; QString output; bool drops; } cases[] = {
        // 24 tokens or fewer are never judged.
        {numberedWords(24), u8("nothing alike"), false},
        // Ending "the quick brown fox jumps": 2 of 5 kept drops, 3 of 5 does not.
        {input, numberedWords(24, u8(" the quick")), true},
        {input, numberedWords(24, u8(" the quick brown")), false},
        {input, u8("QUICK brown, fox!"), false},
        // Last sentence of 3 tokens: the last quarter of 28 tokens (7) decides.
        {numberedWords(25, u8(". a b c.")), u8("w22 w23 w24 a"), false},
        {numberedWords(25, u8(". a b c.")), u8("w22 w23 w24"), true},
    };
    // Only the ending's tokens are looked up: "QUICK brown, fox!" passes with 3 of 5 although
    // everything before is gone. In the last two rows the ending is w22 to w25 and a b c; 4 of 7
    // pass, 3 of 7 do not.
    for (const auto &c : cases)
        EXPECT_EQ(PolishAcceptance::dropsEnding(c.input, c.output), c.drops) << c.input.toStdString() << " -> "
                                                                             << c.output.toStdString();
}
