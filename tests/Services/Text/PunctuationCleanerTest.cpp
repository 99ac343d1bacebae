// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/PunctuationCleaner.h"

#include "TextTestHelpers.h"

#include <gtest/gtest.h>

// Checks that cleanupPunctuation moves blanks to the right side of marks and brackets, joins runs
// of blanks and trims the ends, while line breaks survive. The second test guards the limit of
// that freedom: only blanks may be added or removed.
TEST(PunctuationCleanerTest, NormalisesSpacingAroundMarks)
{
    // A comma gains a blank in "yes,no" but not inside the number 1,000; the full stop in
    // "readme.txt" and the colon in "Note:this" are left alone too.
    const TextCase cases[] = {
        {"hello , world", "hello, world"},
        {"yes,no", "yes, no"},
        {"Hi!How are you", "Hi! How are you"},
        {"wait ... what", "wait... what"},
        {"( see above )", "(see above)"},
        {"about 50 %", "about 50%"},
        {"end .\n  Next", "end.\nNext"},
        {"a  \t b", "a b"},
        {"readme.txt", "readme.txt"},
        {"Note:this", "Note:this"},
        {"3.14 and 1,000", "3.14 and 1,000"},
        {"word .Next", "word. Next"},
        {"", ""},
        {" \t  ", ""},
        {"  a b  ", "a b"},
        {"\na\n", "\na\n"},
        {"a   \n\t b", "a\nb"},
        {"a\n\n\nb", "a\n\n\nb"},
        {"a \r\n b", "a \r\n b"},
        {"he said \" hi \" ok", "he said \" hi \" ok"},
        {"what?!really", "what?! really"},
        {".x", ". x"},
        {"10:30 ok", "10:30 ok"},
        {"[ a ] { b }", "[a] {b}"},
        {"a ,b;c", "a, b; c"},
        {"\u00a0a\u00a0", "a"},
        {"caf\u00e9 ,na\u0308ive \U0001F600 !", "caf\u00e9, na\u0308ive \U0001F600!"},
        {"x \u0301 y", "x \u0301 y"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PunctuationCleaner::cleanupPunctuation(u8(c.input)), u8(c.expected)) << c.input;
}

TEST(PunctuationCleanerTest, NeverChangesTheNonBlankCharacters)
{
    const char *texts[] = {"a ( b [ c ] ) , ; : ! ? % d", "x\t\ty\n z", "\u4e2d\u6587 ,\u6d4b\u8bd5 .ok"};
    for (const char *text : texts) {
        QString before = u8(text);
        QString after = PunctuationCleaner::cleanupPunctuation(before);
        // Taking blanks and tabs out of both texts leaves the characters that must match. Line
        // breaks remain in the comparison, so losing one fails.
        before.remove(u' ').remove(u'\t');
        after.remove(u' ').remove(u'\t');
        EXPECT_EQ(after, before) << text;
    }
}
