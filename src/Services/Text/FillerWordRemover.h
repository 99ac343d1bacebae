// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Removes hesitation sounds ("um", "uh", ...) and the phrases "you know"
/// and "i mean" from dictated text, then closes the holes they leave.
/// The same English lists apply whatever the language of the text.
class FillerWordRemover
{
public:
    FillerWordRemover() = delete;

    /// The text without filler phrases and filler words, tidied.
    static QString removeFillerWords(const QString &text);

    /// Tidies the spacing that deletions leave behind: runs of spaces and
    /// tabs become one space, the space before , . ! ? ; : goes, repeated
    /// commas, semicolons and colons collapse to the first, and the ends
    /// are trimmed of horizontal whitespace. When the space before a
    /// period or colon goes and a letter is glued right after the mark
    /// ("world .how"), the space moves behind the mark ("world. how"), so
    /// the tidying never turns a sentence break into an abbreviation.
    static QString tidyResidualSpacing(const QString &text);

    /// Keeps only the first mark of every run of commas, semicolons and
    /// colons (spaces between them do not break the run).
    static QString collapseRepeatedPunctuation(const QString &text);
};
