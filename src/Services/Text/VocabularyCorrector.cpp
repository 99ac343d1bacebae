// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/VocabularyCorrector.h"

#include "Services/Text/TextBuilder.h"
#include "Services/Text/TextRules.h"
#include "Services/Text/WordMatcher.h"

#include <algorithm>
#include <vector>

using namespace TextRules;

namespace {

// Replaces the user's words in a text in two ways. Snippets and terms with a space go to
// WordMatcher as ordered replacement lists, while the other terms are compared token by token. For
// those, correctTokens() prepares a Candidate per term, cuts the text into pieces and lets
// appendCorrected() try exact matches before near ones. Phrases are handled first, so the token
// step works on the text they leave behind.
struct Candidate
{
    QString canonical;
    QString target;
    QString lower;
    QList<QStringView> lowerCharacters; // views into `lower`
};

QString replacementOr(const std::optional<QString> &replacement, const QString &fallback)
{
    // An empty replacement counts as none, so a match then writes the fallback.
    return replacement && !replacement->isEmpty() ? *replacement : fallback;
}

bool isActive(const VocabularyTerm &term)
{
    return term.isEnabled && !trimmedHorizontal(term.term).isEmpty();
}

bool isTokenCharacter(QStringView c)
{
    // Apostrophes and hyphens keep "don't" and "well-known" together as single tokens.
    return isLetter(c) || isNumber(c) || isApostrophe(c) || isChar(c, u'-');
}

std::vector<Candidate> candidatesFor(const QList<VocabularyTerm> &terms)
{
    std::vector<Candidate> candidates;
    candidates.reserve(size_t(terms.size()));
    for (const VocabularyTerm &term : terms) {
        Candidate candidate;
        candidate.canonical = trimmedHorizontal(term.term).toString();
        candidate.target = replacementOr(term.replacement, candidate.canonical);
        candidate.lower = lowercased(candidate.canonical);
        candidates.push_back(std::move(candidate));
    }
    // The views are taken once the strings have their final address.
    for (Candidate &candidate : candidates)
        candidate.lowerCharacters = characters(candidate.lower);
    // Returning hands over the vector's buffer at most, so the candidates do not move and their
    // views stay valid.
    return candidates;
}

const Candidate *nearestCandidate(const QList<QStringView> &lower, const std::vector<Candidate> &candidates,
                                  int maxDistance)
{
    const Candidate *best = nullptr;
    int bestDistance = 0;
    for (const Candidate &candidate : candidates) {
        // An 11-character term allows 2 edits, but a `maxDistance` of 1 lowers that to 1.
        const int limit = std::min(candidate.lowerCharacters.size() <= 7 ? 1 : 2, maxDistance);
        // One edit changes the length by at most one, so a larger difference cannot fit the limit
        // and the costlier comparison is skipped.
        if (std::abs(lower.size() - candidate.lowerCharacters.size()) > limit)
            continue;
        const int distance = WordMatcher::levenshtein(lower, candidate.lowerCharacters, limit);
        // Distance 0 is left to the exact search in appendCorrected(), which runs first.
        if (distance < 1 || distance > limit)
            continue;
        if (!best || distance < bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// Appends the token, or the target of the term it matches.
void appendCorrected(TextBuilder &out, QStringView token, const std::vector<Candidate> &candidates, int maxDistance)
{
    const QString lower = lowercased(token);
    // The exact search covers the whole list before any near match is tried, so a correctly
    // spelled term is not turned into a similar one listed earlier.
    for (const Candidate &candidate : candidates) {
        if (candidate.lower == lower) {
            out.append(candidate.target);
            return;
        }
    }
    // "cat" is too short to become "cart", whereas "accomodate" is one edit from the term
    // "accommodate" and takes its target.
    const Candidate *near = characters(token).size() >= 4 ? nearestCandidate(characters(lower), candidates, maxDistance)
                                                          : nullptr;
    if (near)
        out.append(near->target);
    else
        out.append(token);
}

} // namespace

QString VocabularyCorrector::expandSnippets(const QString &text, const QList<Snippet> &snippets)
{
    if (snippets.isEmpty())
        return text;
    QList<Snippet> active;
    for (const Snippet &snippet : snippets)
        if (snippet.isEnabled && !trimmedHorizontal(snippet.trigger).isEmpty())
            active.append(snippet);
    // Longer triggers must go first: replacing "by" before "by the way" would break up the longer
    // one.
    std::stable_sort(active.begin(), active.end(), [](const Snippet &a, const Snippet &b) {
        return characters(a.trigger).size() > characters(b.trigger).size();
    });
    QList<WordMatcher::Replacement> replacements;
    for (const Snippet &snippet : active)
        replacements.append({snippet.trigger, snippet.expansion});
    return WordMatcher::replaceWholeWordsInTurn(text, replacements);
}

QString VocabularyCorrector::correctVocabulary(const QString &text, const QList<VocabularyTerm> &terms)
{
    if (terms.isEmpty() || text.isEmpty())
        return text;
    QList<VocabularyTerm> phrases;
    QList<VocabularyTerm> words;
    for (const VocabularyTerm &term : terms) {
        if (isActive(term))
            (term.term.contains(u' ') ? phrases : words).append(term);
    }
    QList<WordMatcher::Replacement> replacements;
    for (const VocabularyTerm &phrase : phrases) {
        const QString trimmed = trimmedHorizontal(phrase.term).toString();
        replacements.append({trimmed, replacementOr(phrase.replacement, trimmed)});
    }
    QString out = WordMatcher::replaceWholeWordsInTurn(text, replacements);
    // Words written by a phrase are checked again here. The 2 equals the largest limit
    // nearestCandidate() sets itself, so it restricts nothing further.
    if (!words.isEmpty())
        out = correctTokens(out, words, 2);
    return out;
}

QString VocabularyCorrector::correctTokens(const QString &text, const QList<VocabularyTerm> &singleWordTerms,
                                           int maxDistance)
{
    const std::vector<Candidate> candidates = candidatesFor(singleWordTerms);
    // Unmatched pieces are appended as views into `text` and merged when adjacent; targets are
    // copied at once.
    TextBuilder out(text.size());
    for (const Piece &piece : pieces(text, isTokenCharacter)) {
        if (piece.isRun)
            appendCorrected(out, piece.text, candidates, maxDistance);
        else
            out.append(piece.text);
    }
    return out.take();
}
