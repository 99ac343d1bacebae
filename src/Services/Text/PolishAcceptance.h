// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The measures that decide whether a language-model rewrite of a text is
/// trusted: its length in words, and whether it repeats itself or loses
/// the end of what was said.
class PolishAcceptance
{
public:
    PolishAcceptance() = delete;

    /// Number of maximal runs of non-whitespace characters; 0 for an empty
    /// or all-whitespace text.
    static int wordCount(const QString &text);

    /// The lower-cased text split at every character that is not a letter,
    /// a number character or an apostrophe (' or ’); empty pieces dropped.
    /// "Don't stop, it's 5 o’clock." gives don't, stop, it's, 5, o’clock.
    static QStringList contentTokens(const QString &text);

    /// True when some sequence of five consecutive content tokens occurs at
    /// least twice in `output` and fewer times in `input`.
    static bool introducesRepetition(const QString &input, const QString &output);

    /// True when `output` keeps fewer than half of the tokens that stand
    /// for the end of `input` (its last sentence, or its last quarter).
    /// Inputs of 24 content tokens or fewer never count as dropping.
    static bool dropsEnding(const QString &input, const QString &output);

    /// The last sentence's content tokens when the text has two or more
    /// sentences and the last has at least 4 tokens; otherwise the last
    /// max(n, 16) / 4 entries of `allWords`.
    static QStringList endingTokens(const QString &text, const QStringList &allWords);
};
