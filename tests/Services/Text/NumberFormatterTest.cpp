// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/NumberFormatter.h"

#include "TextTestHelpers.h"

#include <gtest/gtest.h>

// Checks how formatNumbers finds runs of number words in a text and replaces them with digits, and
// how parseNumberRun turns one run into a value. Runs that give no value stay as words. The tests
// cover arithmetic, untouched text, the separators that hold a run together and the limits on
// size.
TEST(NumberFormatterTest, WritesNumberWordsAsDigits)
{
    // Scale words multiply and the rest is added: "two thousand twenty five" is 2 x 1000 + 20 + 5,
    // and "nineteen ninety" is 19 + 90 = 109. An "and" at either end is left outside the number.
    // One followed by six hundreds gives 10^12 and is written; ten followed by six would be 10^13
    // and stays as words.
    const TextCase cases[] = {
        {"I have twenty one apples", "I have 21 apples"},
        {"one hundred and five", "105"},
        {"two thousand twenty five", "2025"},
        {"twelve hundred", "1200"},
        {"one million", "1000000"},
        {"a thousand people", "a 1000 people"},
        {"no one came", "no 1 came"},
        {"five and six", "11"},
        {"nineteen ninety", "109"},
        {"two oh one", "two oh one"},
        {"salt and one egg", "salt and 1 egg"},
        {"five and", "5 and"},
        {"one", "1"},
        {"zero", "0"},
        {"hundred", "100"},
        {"someone often tenant", "someone often tenant"},
        {"Twenty One", "21"},
        {"Oh", "Oh"},
        {"and", "and"},
        {"and five", "and 5"},
        {"5 hundred", "5 100"},
        {"the first twentieth point five", "the first twentieth point 5"},
        {"Hello , world one", "Hello, world 1"},
        {"nine hundred ninety nine thousand nine hundred ninety nine", "999999"},
        {"one hundred hundred hundred hundred hundred hundred", "1000000000000"},
        {"ten hundred hundred hundred hundred hundred hundred", "ten hundred hundred hundred hundred hundred hundred"},
        {"ninety hundred hundred hundred hundred hundred hundred hundred hundred hundred hundred",
         "ninety hundred hundred hundred hundred hundred hundred hundred hundred hundred hundred"},
        {"twenty one, please", "21, please"},
        {"call me at nine.", "call me at 9."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberFormatter::formatNumbers(u8(c.input)), u8(c.expected)) << c.input;
}

TEST(NumberFormatterTest, TextWithoutNumbersComesBackByteForByte)
{
    // The blank before the comma stays here, while "Hello , world one" above loses it: spacing is
    // tidied only when a number was rewritten.
    const char *texts[] = {"", "  to  spaces , kept\t", "oh  well\n", "and and", "two oh", "caf\u00e9 \U0001F600"};
    for (const char *text : texts)
        EXPECT_EQ(NumberFormatter::formatNumbers(u8(text)), u8(text)) << text;
}

TEST(NumberFormatterTest, OnlySingleSpacesAndHyphensJoinARun)
{
    // A comma, a double blank or a line break ends the run, so "one, two" gives two numbers and
    // not 3.
    const TextCase cases[] = {
        {"twenty-one apples", "21 apples"},
        {"one hundred twenty-five x", "125 x"},
        {"forty-two thousand people", "42000 people"},
        {"one, two", "1, 2"},
        {"one  two", "1 2"},
        {"twenty\none", "20\n1"},
        {"five-and", "5-and"},
        {"twenty one\nnext", "21 \nnext"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberFormatter::formatNumbers(u8(c.input)), u8(c.expected)) << c.input;
}

TEST(NumberFormatterTest, ParsesRunsAndRefusesOverflow)
{
    using Run = QStringList;
    EXPECT_EQ(NumberFormatter::parseNumberRun(Run{u8("and")}), std::nullopt);
    EXPECT_EQ(NumberFormatter::parseNumberRun(Run{}), std::nullopt);
    EXPECT_EQ(NumberFormatter::parseNumberRun(Run{u8("one"), u8("oh")}), std::nullopt);
    EXPECT_EQ(NumberFormatter::parseNumberRun(Run{u8("apple")}), std::nullopt);
    // Two millions add up, whereas repeated hundreds multiply.
    EXPECT_EQ(NumberFormatter::parseNumberRun(Run{u8("million"), u8("million")}), 2'000'000);
    EXPECT_EQ(NumberFormatter::parseNumberRun(Run{u8("three"), u8("thousand"), u8("and"), u8("one")}), 3001);
    Run huge;
    // Twelve hundreds multiply to 10^24, far beyond 64 bits, so the parser has to refuse before
    // the value wraps.
    for (int i = 0; i < 12; ++i)
        huge.append(u8("hundred"));
    EXPECT_EQ(NumberFormatter::parseNumberRun(huge), std::nullopt);
}
