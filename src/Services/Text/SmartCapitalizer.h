// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Upper-cases the first letter of the text and of every sentence, and
/// writes the pronoun "i" standing alone as "I". Never lower-cases.
class SmartCapitalizer
{
public:
    SmartCapitalizer() = delete;

    /// Sentences end at "!", "?", a line feed, and a "." that does not
    /// stand between two word characters ("3.5", "readme.txt" continue the
    /// sentence). A sentence whose first word character is a digit is not
    /// capitalised further. A letter whose upper case has several
    /// characters takes the first of them.
    static QString smartCapitalize(const QString &text);

    /// Every "i" or "I" with no word character directly before or after it
    /// is written as "I".
    static QString capitalizeStandalonePronounI(const QString &text);
};
