// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/WordMatcher.h"

#include "Services/Text/TextRules.h"

#include <QVarLengthArray>

#include <algorithm>
#include <optional>

using namespace TextRules;

namespace {

// Finds whole-word matches in a text and replaces them, and measures edit distance. Both parts
// work on texts cut into characters, held as views into the string they came from.
// replaceWholeWordsInTurn() cuts the text and each target, replacedIn() walks the text asking
// matchesAt() at each position, and a changed text is cut again before the next pair. The views
// are valid just as long as their string is unchanged, so text and views must be renewed together.
// A match needs a non-word character or the text's edge on both sides.
bool matchesAt(const QList<QStringView> &text, qsizetype i, const QList<QStringView> &needle)
{
    const qsizetype m = needle.size();
    if (i + m > text.size())
        return false;
    for (qsizetype k = 0; k < m; ++k)
        if (!equalIgnoringCase(needle[k], text[i + k]))
            return false;
    if (i > 0 && isWordCharacter(text[i - 1]))
        return false;
    return i + m == text.size() || !isWordCharacter(text[i + m]);
}

// The text with every match of `needle` replaced, or nothing when there is
// no match. `chars` are the characters of `text`.
std::optional<QString> replacedIn(const QString &text, const QList<QStringView> &chars,
                                  const QList<QStringView> &needle, const QString &replacement)
{
    QString out;
    qsizetype copiedUpTo = 0; // offset in `text` of the first unit not yet copied
    qsizetype i = 0;
    while (i < chars.size()) {
        if (!matchesAt(chars, i, needle)) {
            ++i;
            continue;
        }
        // The null string doubles as the "no match yet" mark. Reserving ends that state, so a
        // match that leaves an empty result still counts as a change.
        if (out.isNull())
            out.reserve(text.size() + replacement.size());
        // Pointer distance turns a character index into an offset in UTF-16 units, as one
        // character may span several. Replacing "cat" in "a cat, a cat" copies units 0 to 1, then
        // resumes from 5 and copies up to the second match at 9.
        const qsizetype at = chars[i].data() - text.constData();
        out.append(QStringView(text).sliced(copiedUpTo, at - copiedUpTo)).append(replacement);
        i += needle.size();
        copiedUpTo = i < chars.size() ? chars[i].data() - text.constData() : text.size();
    }
    if (out.isNull())
        return std::nullopt;
    return out.append(QStringView(text).sliced(copiedUpTo));
}

} // namespace

QString WordMatcher::replaceWholeWords(const QString &text, const QString &target, const QString &replacement)
{
    return replaceWholeWordsInTurn(text, {{target, replacement}});
}

QString WordMatcher::replaceWholeWordsInTurn(const QString &text, const QList<Replacement> &replacements)
{
    QString current = text;
    QList<QStringView> chars = characters(current);
    for (const Replacement &pair : replacements) {
        const QList<QStringView> needle = characters(trimmedHorizontal(pair.target));
        // An empty needle must not reach replacedIn(): a match of length 0 would leave its index
        // where it is and the loop would not end.
        if (needle.isEmpty() || current.isEmpty())
            continue;
        if (std::optional<QString> replaced = replacedIn(current, chars, needle, pair.replacement)) {
            current = std::move(*replaced);
            // The old views point into the text just replaced, so they must be cut again before
            // another pair reads them.
            chars = characters(current);
        }
    }
    return current;
}

int WordMatcher::levenshtein(const QString &a, const QString &b)
{
    if (a == b)
        return 0;
    return levenshtein(characters(a), characters(b));
}

// Fills the distance table row by row, keeping two rows. For "cat" and "cut" the rows are 0 1 2 3,
// 1 0 1 2, 2 1 1 2 and 3 2 2 1, so the distance is 1. Any result above the cutoff means just "too
// far", as the last cell can exceed cutoff + 1.
int WordMatcher::levenshtein(const QList<QStringView> &s, const QList<QStringView> &t, int cutoff)
{
    if (s.isEmpty())
        return int(t.size());
    if (t.isEmpty())
        return int(s.size());
    QVarLengthArray<int, 64> previous(t.size() + 1);
    QVarLengthArray<int, 64> current(t.size() + 1);
    for (qsizetype j = 0; j <= t.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= s.size(); ++i) {
        current[0] = int(i);
        int rowMinimum = current[0];
        for (qsizetype j = 1; j <= t.size(); ++j) {
            const int substitution = previous[j - 1] + (sameCharacter(s[i - 1], t[j - 1]) ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
            rowMinimum = std::min(rowMinimum, current[j]);
        }
        // Row minima never decrease, so the distance is past the cutoff.
        if (rowMinimum > cutoff)
            return cutoff + 1;
        // The finished row becomes `previous`, which is also why the result is read from there
        // after the loop.
        std::swap(previous, current);
    }
    return previous[t.size()];
}
