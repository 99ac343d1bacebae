// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class LanguageGuesser;

/// Decides whether a text may be offered to the language-model polisher,
/// which only handles English.
class PolishGate
{
public:
    PolishGate() = delete;

    /// True for an empty code, "auto" and every code beginning with "en"
    /// (any case: en, en-US, EN-gb, en_GB); false for all others.
    static bool languageAllowsPolish(const QString &language);

    /// False when the text holds any Arabic-script character (the Arabic,
    /// Arabic Supplement and Arabic Extended-A blocks). True when the
    /// trimmed text is shorter than 12 characters (too short to judge).
    /// Otherwise asks `guesser`: English, or no answer, is true.
    static bool isEnglish(const QString &text, const LanguageGuesser &guesser);

    /// The same with the built-in CLD2 guesser.
    static bool isEnglish(const QString &text);
};
