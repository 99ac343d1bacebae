// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/TextRules.h"

#include "TextTestHelpers.h"

#include <QStringList>

#include <clocale>
#include <gtest/gtest.h>

using namespace TextRules;

namespace {

// Checks the TextRules functions that split text into characters, classify them, map their case
// and trim whitespace around them. charactersOf copies the pieces into owned strings, so that a
// split can be compared with a plain list. The case mapping test changes the locale of the whole
// process and has to restore it before other tests run.
QStringList charactersOf(const char *text)
{
    // The views from characters() point into s, so s has to stay alive until each piece has been
    // copied.
    QStringList out;
    const QString s = u8(text);
    for (QStringView c : characters(s))
        out.append(c.toString());
    return out;
}

} // namespace

TEST(TextRulesTest, CharactersAreGraphemeClusters)
{
    EXPECT_EQ(charactersOf(""), QStringList());
    EXPECT_EQ(charactersOf("ab c"), (QStringList{u8("a"), u8("b"), u8(" "), u8("c")}));
    // Combining accent, carriage return + line feed, a flag and a family emoji.
    EXPECT_EQ(charactersOf("e\u0301x"), (QStringList{u8("e\u0301"), u8("x")}));
    // The carriage return and line feed are one cluster, so four code units give three characters.
    EXPECT_EQ(charactersOf("a\r\nb"), (QStringList{u8("a"), u8("\r\n"), u8("b")}));
    EXPECT_EQ(charactersOf("\U0001F1E9\U0001F1EA!"), (QStringList{u8("\U0001F1E9\U0001F1EA"), u8("!")}));
    // The three emoji are held together by zero-width joiners and count as one; the space and the
    // "x" make three.
    EXPECT_EQ(charactersOf("\U0001F468\u200D\U0001F469\u200D\U0001F467 x").size(), 3);
    // An ASCII letter followed by a combining mark stays one character.
    EXPECT_EQ(charactersOf("a\u0308b"), (QStringList{u8("a\u0308"), u8("b")}));
}

TEST(TextRulesTest, LetterAndNumberProperties)
{
    // The two flags are independent: the Roman numeral U+216B is both letter and number, while an
    // apostrophe, a space or an emoji is neither.
    const struct { const char *c; bool letter; bool number; } cases[] = {
        {"a", true, false}, {"\u00e9", true, false}, {"e\u0301", true, false}, {"\u0416", true, false},
        {"\u4e2d", true, false}, {"7", false, true}, {"\u00bd", false, true}, {"\u216b", true, true},
        {"\u0663", false, true}, {"'", false, false}, {"-", false, false}, {" ", false, false},
        {"\U0001F600", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isLetter(u8(c.c)), c.letter) << c.c;
        EXPECT_EQ(isNumber(u8(c.c)), c.number) << c.c;
    }
}

TEST(TextRulesTest, CaseMappingIgnoresTheLocale)
{
    const char *saved = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the string it returned earlier, so the name is copied
    // before the switch.
    const std::string restore = saved ? saved : "C";
    std::setlocale(LC_ALL, "tr_TR.UTF-8"); // Harmless when the locale is not installed.
    // Turkish casing pairs "I" with a dotless i and "i" with a dotted capital, which would break
    // these two lines.
    EXPECT_EQ(lowercased(u8("I")), u8("i"));
    EXPECT_EQ(uppercased(u8("i")), u8("I"));
    // Case mapping can change the length: U+0130 becomes "i" plus a combining dot, and one sharp s
    // becomes "SS".
    EXPECT_EQ(lowercased(u8("\u0130")), u8("i\u0307"));
    EXPECT_EQ(uppercased(u8("\u00df")), u8("SS"));
    EXPECT_EQ(lowercased(u8("KUBERNETES \u00c9T\u00c9")), u8("kubernetes \u00e9t\u00e9"));
    EXPECT_TRUE(equalIgnoringCase(u8("\u00c9"), u8("\u00e9")));
    EXPECT_FALSE(equalIgnoringCase(u8("e"), u8("\u00e9")));
    std::setlocale(LC_ALL, restore.c_str());
}

TEST(TextRulesTest, TrimmingKeepsCombiningMarksAndLineBreaks)
{
    EXPECT_EQ(trimmedHorizontal(u8(" \t\u00a0a b\u3000 ")).toString(), u8("a b"));
    EXPECT_EQ(trimmedHorizontal(u8("\n a \n")).toString(), u8("\n a \n"));
    // The space and the accent form one character, so the space can't be cut off without orphaning
    // the accent.
    EXPECT_EQ(trimmedHorizontal(u8(" \u0301x")).toString(), u8(" \u0301x"));
    EXPECT_EQ(trimmedWhitespace(u8("\n\t a b \r\n")).toString(), u8("a b"));
    EXPECT_EQ(trimmedWhitespace(u8("   ")).toString(), QString());
}
