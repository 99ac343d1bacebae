// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/PolishGate.h"

#include "Services/Text/Cld2LanguageGuesser.h"
#include "Services/Text/TextRules.h"

namespace {

// Screens a text before rewriting with two independent checks, one on a language code and one on
// the text itself, the latter going from a script scan through a length test to the language
// guesser.
bool isArabicScalar(char32_t c)
{
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF);
}

bool hasArabicScript(const QString &text)
{
    for (char32_t scalar : text.toUcs4())
        if (isArabicScalar(scalar))
            return true;
    return false;
}

} // namespace

bool PolishGate::languageAllowsPolish(const QString &language)
{
    const QString lower = TextRules::lowercased(language);
    return lower.isEmpty() || lower == u"auto" || lower.startsWith(u"en");
}

bool PolishGate::isEnglish(const QString &text, const LanguageGuesser &guesser)
{
    // Comes before the length test, so a single Arabic letter refuses even a text too short to
    // judge.
    if (hasArabicScript(text))
        return false;
    const QStringView trimmed = TextRules::trimmedWhitespace(text);
    if (TextRules::characters(trimmed).size() < 12)
        return true;
    const QString language = guesser.dominantLanguage(trimmed.toString());
    return language.isEmpty() || language == u"en";
}

bool PolishGate::isEnglish(const QString &text)
{
    // Built once, on the first call, and shared by later ones; C++ makes this initialisation
    // thread-safe.
    static const Cld2LanguageGuesser guesser;
    return isEnglish(text, guesser);
}
