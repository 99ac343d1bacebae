// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/Cld2LanguageGuesser.h"
#include "Services/Text/PolishGate.h"

#include "TextTestHelpers.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Answers a fixed language and remembers whether it was asked.
class FixedGuesser final : public LanguageGuesser
{
public:
    explicit FixedGuesser(QString answer) : m_answer(std::move(answer)) {}
    QString dominantLanguage(const QString &text) const override
    {
        asked.append(text);
        return m_answer;
    }
    // Mutable so that the const query can record the text exactly as the gate handed it over.
    mutable QStringList asked;

private:
    QString m_answer;
};

} // namespace

TEST(PolishGateTest, LanguageCodesThatAllowPolish)
{
    // The code is compared without regard to case but is not trimmed, so " en" is refused. An
    // empty code and "auto" leave the decision to the check on the text itself.
    const struct { const char *code; bool allowed; } cases[] = {
        {"", true}, {"auto", true}, {"AUTO", true}, {"en", true}, {"en-US", true}, {"EN-gb", true},
        {"en_GB", true}, {"de", false}, {"fr-CA", false}, {"zh", false}, {"e", false}, {" en", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PolishGate::languageAllowsPolish(u8(c.code)), c.allowed) << c.code;
}

TEST(PolishGateTest, IsEnglishAsksTheGuesserOnlyForLongNonArabicText)
{
    // Length is counted in visible characters after trimming: the last row has 22 code units but
    // 11 accented letters, so the guesser is not asked. The Arabic rows come from three Unicode
    // blocks; their guesser would say English, so only the script can make them fail.
    const struct { const char *text; const char *answer; bool english; bool asked; } cases[] = {
        {" hello world\n", "de", true, false},        // 11 characters once trimmed
        {"hello world!", "de", false, true},         // 12 characters
        {"hello world!", "en", true, true},
        {"hello world!", "", true, true},            // no answer counts as English
        {"ok \u0628", "en", false, false},           // one Arabic letter
        {"long enough text \u0750", "en", false, false},
        {"long enough text \u08A0", "en", false, false},
        {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301", "de", true, false},
    };
    for (const auto &c : cases) {
        FixedGuesser guesser(u8(c.answer));
        EXPECT_EQ(PolishGate::isEnglish(u8(c.text), guesser), c.english) << c.text;
        EXPECT_EQ(!guesser.asked.isEmpty(), c.asked) << c.text;
    }
    // The guesser must receive the trimmed text, not the padded original.
    FixedGuesser guesser(u8("en"));
    PolishGate::isEnglish(u8("  padded sentence here \n"), guesser);
    EXPECT_EQ(guesser.asked, QStringList{u8("padded sentence here")});
}

TEST(PolishGateTest, Cld2NamesRealLanguages)
{
    // The tests above use a fixed answer; this one runs real detection, on full sentences that
    // give it enough to work with.
    const Cld2LanguageGuesser cld2;
    EXPECT_EQ(cld2.dominantLanguage(u8("I think we should meet tomorrow morning to talk about the budget.")), u8("en"));
    EXPECT_EQ(cld2.dominantLanguage(u8("Ich glaube, wir sollten uns morgen fr\u00fch treffen und \u00fcber das Budget sprechen.")),
              u8("de"));
    EXPECT_TRUE(PolishGate::isEnglish(u8("Please send the report to the whole team before Friday.")));
    EXPECT_FALSE(PolishGate::isEnglish(u8("Nous devons envoyer le rapport \u00e0 toute l'\u00e9quipe avant vendredi.")));
    // These 14 characters are long enough to be put to the guesser but contain no letters, and a
    // text without a recognisable language counts as English.
    EXPECT_TRUE(PolishGate::isEnglish(u8("\U0001F600\U0001F600\U0001F600\U0001F600 !!!! ????")));
}
