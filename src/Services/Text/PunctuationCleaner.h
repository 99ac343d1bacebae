// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Normalises the spacing around punctuation without adding, removing or
/// changing any mark or letter.
class PunctuationCleaner
{
public:
    PunctuationCleaner() = delete;

    /// One space between words; no space before , . ! ? ; : ) ] } % or
    /// after ( [ {; a space after a sentence mark glued to the next word
    /// (not inside "3.14", "readme.txt" or "10:30"); no spaces around line
    /// breaks; no horizontal whitespace at the ends.
    static QString cleanupPunctuation(const QString &text);
};
