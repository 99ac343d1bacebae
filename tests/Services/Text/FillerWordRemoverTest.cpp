// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/FillerWordRemover.h"

#include "TextTestHelpers.h"

#include <gtest/gtest.h>

// Pins the exact output of removeFillerWords, which deletes hesitation words and phrases where
// they stand alone, and of tidyResidualSpacing, which repairs the blanks around marks. Punctuation
// next to a deleted filler stays, so "Um, it works" becomes ", it works". The match ignores case
// but not word boundaries: "umbrella" survives.
TEST(FillerWordRemoverTest, RemovesFillersAndTidies)
{
    const TextCase cases[] = {
        {"So um I think uh we should go", "So I think we should go"},
        {"I think, um, we should go", "I think, we should go"},
        {"It was, you know, fine", "It was, fine"},
        {"Um, it works", ", it works"},
        {"Hmm... okay", "... okay"},
        {"", ""},
        {"um uh erm", ""},
        {"UM Er, eh? hmm. Ah", ",?."},
        {"er kommt morgen", "kommt morgen"},
        {"umbrella ahead here", "umbrella ahead here"},
        {"you knowledge", "you knowledge"},
        {"I MEAN it works", "it works"},
        {"uh' Uh um2", "2"},
        {"line one um\n  um line two", "line one \n line two"},
        {"a ... b", "a... b"},
        {"a ,,; b", "a, b"},
        {"caf\u00e9 um \U0001F600 na\u0308ive", "caf\u00e9 \U0001F600 na\u0308ive"},
        {"   ", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FillerWordRemover::removeFillerWords(u8(c.input)), u8(c.expected)) << c.input;
}

// A full stop or colon moves its blank behind it when a letter follows, but " .5" becomes ".5" and
// " ,no" becomes ",no" without one. A spaced run such as ", , ;" shrinks to its first mark.
TEST(FillerWordRemoverTest, TidyingKeepsSentenceBreaks)
{
    // Dropping the space before a full stop or colon must not glue the next
    // sentence to it ("world.how" would read as one word from then on).
    const TextCase cases[] = {
        {"hello world .how are you", "hello world. how are you"},
        {"Note :this", "Note: this"},
        {"pi is .5", "pi is.5"},
        {"wait ... what", "wait... what"},
        {"yes ,no", "yes,no"},
        {"end .", "end."},
        {"a \t  b", "a b"},
        {", , ;x", ",x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FillerWordRemover::tidyResidualSpacing(u8(c.input)), u8(c.expected)) << c.input;
}
