// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/Snippet.h"
#include "Core/Models/VocabularyTerm.h"

#include <QList>
#include <QString>

/// The two rules that run on every dictation: snippet expansion and
/// vocabulary correction.
class VocabularyCorrector
{
public:
    VocabularyCorrector() = delete;

    /// Replaces each enabled snippet's trigger, as a whole word ignoring
    /// case, with its expansion. Longer triggers go first (equal lengths
    /// keep list order); each snippet works on the previous one's output.
    static QString expandSnippets(const QString &text, const QList<Snippet> &snippets);

    /// Rewrites enabled terms into the user's spelling. Terms containing a
    /// space are phrases, replaced as whole words; the others correct each
    /// token exactly or, for tokens of 4 or more characters, within a small
    /// edit distance.
    static QString correctVocabulary(const QString &text, const QList<VocabularyTerm> &terms);

    /// Corrects each token (a run of letters, numbers, ' ’ and -) of the
    /// text against the single-word terms: the first exact match ignoring
    /// case wins; otherwise, for tokens of 4 or more characters, the nearest
    /// term within distance 1 (terms of up to 7 characters) or 2 (longer),
    /// never above `maxDistance`, earlier terms winning ties. Looks at every
    /// term it is given, enabled or not.
    static QString correctTokens(const QString &text, const QList<VocabularyTerm> &singleWordTerms, int maxDistance);
};
