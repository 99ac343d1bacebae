// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <climits>

/// Whole-word matching and edit distance, the building blocks of snippet
/// expansion, vocabulary correction and filler-phrase removal.
class WordMatcher
{
public:
    WordMatcher() = delete;

    /// Replaces every whole-word occurrence of `target` (trimmed of
    /// horizontal whitespace, compared ignoring case) in `text` with
    /// `replacement`, exactly as given. An occurrence must not touch a letter
    /// or a number character on either side. Matches run left to right,
    /// never overlap, and inserted text is not searched again. An empty
    /// target or text leaves the text unchanged.
    static QString replaceWholeWords(const QString &text, const QString &target, const QString &replacement);

    /// A target and what replaces it.
    struct Replacement
    {
        QString target;
        QString replacement;
    };

    /// Applies replaceWholeWords() for each pair in turn, each on the
    /// previous one's output, cutting the text into characters again only
    /// after it changed.
    static QString replaceWholeWordsInTurn(const QString &text, const QList<Replacement> &replacements);

    /// Edit distance in characters (insert, delete, substitute cost 1);
    /// characters are compared exactly, so callers lower-case first.
    static int levenshtein(const QString &a, const QString &b);

    /// The same over texts already cut into characters. With a `cutoff`,
    /// gives up early and returns cutoff + 1 once the distance must exceed
    /// it; distances up to the cutoff are exact.
    static int levenshtein(const QList<QStringView> &a, const QList<QStringView> &b, int cutoff = INT_MAX - 1);
};
