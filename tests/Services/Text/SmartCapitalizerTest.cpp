// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/SmartCapitalizer.h"

#include "TextTestHelpers.h"

#include <gtest/gtest.h>

// Runs a table of texts through SmartCapitalizer::smartCapitalize and compares each result with
// the expected one. The rows pin what opens a sentence: the start of the text, a line break, or a
// full stop, question mark or exclamation mark followed by a space. The dots in "3.5" and
// "readme.txt" open nothing.
TEST(SmartCapitalizerTest, CapitalisesSentencesAndThePronoun)
{
    // Quotes, brackets, spaces and emoji leave the sentence start pending, while a digit uses it
    // up, so "42 is" stays lower case. The pronoun row needs "i" to stand alone: "i5" and "xix"
    // are left as they are.
    const TextCase cases[] = {
        {"hello world. how are you? i am fine", "Hello world. How are you? I am fine"},
        {"i'm sure i can", "I'm sure I can"},
        {"the rate is 3.5 percent. next", "The rate is 3.5 percent. Next"},
        {"visit readme.txt today", "Visit readme.txt today"},
        {"mr. smith is here", "Mr. Smith is here"},
        {"(yes) we can", "(Yes) we can"},
        {"3 apples. then more", "3 apples. Then more"},
        {"first line\nsecond line", "First line\nSecond line"},
        {"my iphone", "My iphone"},
        {"i.e. the rest", "I.e. The rest"},
        {"", ""},
        {"ALREADY Upper. STAYS", "ALREADY Upper. STAYS"},
        {"\"quoted\" start", "\"Quoted\" start"},
        {"42 is the answer", "42 is the answer"},
        {"\u00dfe", "Se"},
        {"in hi i5 xix I", "In hi i5 xix I"},
        {"wait... then", "Wait... Then"},
        {"end.   \"  next", "End.   \"  Next"},
        {"\u00e9t\u00e9! \u00e7a va", "\u00c9t\u00e9! \u00c7a va"},
        {"e\u0301cole", "E\u0301cole"},
        {"\U0001F600 smile", "\U0001F600 Smile"},
        {"a.b c", "A.b c"},
        {"end.", "End."},
        {".start", ".Start"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SmartCapitalizer::smartCapitalize(u8(c.input)), u8(c.expected)) << c.input;
}
