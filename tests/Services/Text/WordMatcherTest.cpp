// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/TextRules.h"
#include "Services/Text/WordMatcher.h"

#include "TextTestHelpers.h"

#include <gtest/gtest.h>

// Checks the two building blocks of WordMatcher: replaceWholeWords, which swaps a phrase where it
// stands as whole words, and levenshtein, which counts the edits between two texts. Both work on
// characters as a reader sees them, so a combining accent is never parted from its letter. The
// last test covers the overload that takes split texts and a cutoff.
TEST(WordMatcherTest, ReplacesWholeWordsOnly)
{
    // The target is trimmed first, and a blank one changes nothing. In "aa aa aa" the first match
    // uses up two words, so the single "aa" left over can't match "aa aa".
    const struct { const char *text; const char *target; const char *replacement; const char *expected; } cases[] = {
        {"Send it to My Address please", "my address", "12 Main Street", "Send it to 12 Main Street please"},
        {"my addresses", "my address", "X", "my addresses"},
        {"sig", "sig", "Best, Ann", "Best, Ann"},
        {"sig. sig, (sig)", "sig", "S", "S. S, (S)"},
        {"signal sig2 2sig", "sig", "S", "signal sig2 2sig"},
        {"don't-sig", "sig", "S", "don't-S"},
        {"SIG Sig", "sig", "sIg", "sIg sIg"},
        {"sig sig", "  sig\t", "S", "S S"},
        {"text", "   ", "S", "text"},
        {"", "sig", "S", ""},
        // Inserted text is not searched again; matches do not overlap.
        {"ab ab", "ab", "ab ab", "ab ab ab ab"},
        {"aa aa aa", "aa aa", "X", "X aa"},
        // A match must not cut a character: the accent belongs to the "e".
        {"cafe\u0301 cafe", "cafe", "X", "cafe\u0301 X"},
        {"\u00c9T\u00c9 \u00e9t\u00e9", "\u00e9t\u00e9", "summer", "summer summer"},
        {"hi \U0001F600 hi", "hi", "yo", "yo \U0001F600 yo"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WordMatcher::replaceWholeWords(u8(c.text), u8(c.target), u8(c.replacement)), u8(c.expected))
            << c.text << " / " << c.target;
}

// Case counts as a difference, so "Anna" and "anna" are one edit apart. An accented "e" written as
// two code points costs one edit, and so does an emoji.
TEST(WordMatcherTest, LevenshteinCountsCharacters)
{
    const struct { const char *a; const char *b; int distance; } cases[] = {
        {"", "", 0}, {"", "abc", 3}, {"abc", "", 3}, {"kubernetis", "kubernetes", 1},
        {"anne", "anna", 1}, {"kitten", "sitting", 3}, {"e-mail", "email", 1},
        {"Anna", "anna", 1}, {"cafe\u0301", "cafe", 1}, {"\U0001F600a", "a", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WordMatcher::levenshtein(u8(c.a), u8(c.b)), c.distance) << c.a << " / " << c.b;
}

TEST(WordMatcherTest, LevenshteinCutoffIsExactUpToTheCutoff)
{
    // Named strings, because the split characters are views into them.
    const QString kitten = u8("kitten"), sitting = u8("sitting"), mitten = u8("mitten");
    const auto chars = [](const QString &s) { return TextRules::characters(s); };
    // The real distance is 3. Above the cutoff the result is cutoff plus one, which tells callers
    // only that the limit was passed.
    EXPECT_EQ(WordMatcher::levenshtein(chars(kitten), chars(sitting), 1), 2);
    EXPECT_EQ(WordMatcher::levenshtein(chars(kitten), chars(sitting), 3), 3);
    EXPECT_EQ(WordMatcher::levenshtein(chars(kitten), chars(mitten), 1), 1);
    // A cutoff of zero still recognises equal texts.
    EXPECT_EQ(WordMatcher::levenshtein(chars(kitten), chars(kitten), 0), 0);
}
