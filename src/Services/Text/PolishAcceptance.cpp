// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/PolishAcceptance.h"

#include "Services/Text/TextRules.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace TextRules;

namespace {

// Measures a rewritten text against its source to find invented repetition or a lost ending.
// introducesRepetition and dropsEnding both compare lower-cased tokens from contentTokens, so
// changes of case or punctuation alone don't count against a rewrite. wordCount is a separate
// measure that splits at whitespace only, so a lone dash is a word there but yields no token. The
// functions keep no state between calls.
bool isTokenCharacter(QStringView c)
{
    return isLetter(c) || isNumber(c) || isApostrophe(c);
}

QHash<QString, int> fiveTokenCounts(const QString &text)
{
    const QStringList tokens = PolishAcceptance::contentTokens(text);
    QHash<QString, int> counts;
    // Windows overlap: 7 tokens give 3 of them, and fewer than 5 give none. Tokens contain no
    // spaces, so the joined key is unambiguous.
    for (qsizetype i = 0; i + 5 <= tokens.size(); ++i)
        ++counts[tokens.mid(i, 5).join(u' ')];
    return counts;
}

QStringList sentencesOf(const QString &text)
{
    QStringList sentences;
    qsizetype pieceStart = 0;
    auto close = [&](qsizetype end) {
        const QStringView piece = trimmedWhitespace(QStringView(text).sliced(pieceStart, end - pieceStart));
        if (!piece.isEmpty())
            sentences.append(piece.toString());
        pieceStart = end;
    };
    for (QStringView c : characters(text)) {
        // The cut falls just after the mark, found by pointer distance, so the views must point
        // into this same text. Each mark cuts, so "Wait..." gives "Wait.", "." and ".".
        if (isChar(c, u'.') || isChar(c, u'!') || isChar(c, u'?'))
            close(c.data() + c.size() - text.constData());
    }
    // Picks up a tail without a closing mark; after a final mark the tail is empty and close drops
    // it.
    close(text.size());
    return sentences;
}

} // namespace

int PolishAcceptance::wordCount(const QString &text)
{
    int count = 0;
    bool inWord = false;
    for (QStringView c : characters(text)) {
        const bool white = isWhitespace(c);
        if (!white && !inWord)
            ++count;
        inWord = !white;
    }
    return count;
}

QStringList PolishAcceptance::contentTokens(const QString &text)
{
    // Needs a name because the pieces are views into it during the loop.
    const QString lower = lowercased(text);
    QStringList tokens;
    for (const Piece &piece : pieces(lower, isTokenCharacter))
        if (piece.isRun)
            tokens.append(piece.text.toString());
    return tokens;
}

bool PolishAcceptance::introducesRepetition(const QString &input, const QString &output)
{
    const QHash<QString, int> before = fiveTokenCounts(input);
    const QHash<QString, int> after = fiveTokenCounts(output);
    // A phrase the speaker already said twice may stay twice, but a third occurrence is flagged.
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (it.value() >= 2 && before.value(it.key()) < it.value())
            return true;
    return false;
}

bool PolishAcceptance::dropsEnding(const QString &input, const QString &output)
{
    const QStringList inputTokens = contentTokens(input);
    if (inputTokens.size() <= 24)
        return false;
    const QStringList ending = endingTokens(input, inputTokens);
    if (ending.size() <= 3)
        return false;
    const QStringList outputList = contentTokens(output);
    const QSet<QString> outputTokens(outputList.cbegin(), outputList.cend());
    // Order and position don't matter, only presence anywhere in the output. With 6 ending tokens,
    // keeping 3 passes and keeping 2 counts as dropped.
    const auto kept = std::count_if(ending.cbegin(), ending.cend(),
                                    [&](const QString &token) { return outputTokens.contains(token); });
    return double(kept) / double(ending.size()) < 0.5;
}

QStringList PolishAcceptance::endingTokens(const QString &text, const QStringList &allWords)
{
    const QStringList sentences = sentencesOf(text);
    if (sentences.size() >= 2) {
        const QStringList last = contentTokens(sentences.back());
        if (last.size() >= 4)
            return last;
    }
    // 27 tokens give the last 6, and 10 give the last 4. With 3 the start is clamped to 0, so all
    // of them are returned.
    const qsizetype k = std::max<qsizetype>(allWords.size(), 16) / 4;
    return allWords.mid(std::max<qsizetype>(0, allWords.size() - k));
}
