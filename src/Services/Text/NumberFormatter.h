// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// Writes English cardinal number words as digits: "twenty one" → "21",
/// "one hundred and five" → "105". Units, teens and tens add up within a
/// group, "hundred", "thousand" and "million" scale, "and" may stand inside.
class NumberFormatter
{
public:
    NumberFormatter() = delete;

    /// The text with every run of number words written as decimal digits.
    /// Words of a run are separated by one space, or by one hyphen
    /// ("twenty-one"); anything else ends the run. A text without a
    /// convertible run comes back unchanged; otherwise the result is tidied
    /// like filler removal's output.
    static QString formatNumbers(const QString &text);

    /// The value of a run of lower-case number words, or nothing when the
    /// run is empty, holds "oh" or an unknown word, overflows, or exceeds
    /// 10^12.
    static std::optional<qint64> parseNumberRun(const QStringList &words);
};
