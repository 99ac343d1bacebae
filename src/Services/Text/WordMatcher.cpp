// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/WordMatcher.h"

#include "Services/Text/TextRules.h"

#include <algorithm>
#include <vector>

using namespace TextRules;

namespace {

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

} // namespace

QString WordMatcher::replaceWholeWords(const QString &text, const QString &target, const QString &replacement)
{
    const QList<QStringView> needle = characters(trimmedHorizontal(target));
    if (needle.isEmpty() || text.isEmpty())
        return text;
    const QList<QStringView> chars = characters(text);
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < chars.size()) {
        if (matchesAt(chars, i, needle)) {
            out.append(replacement);
            i += needle.size();
        } else {
            out.append(chars[i]);
            ++i;
        }
    }
    return out;
}

int WordMatcher::levenshtein(const QString &a, const QString &b)
{
    if (a == b)
        return 0;
    return levenshtein(characters(a), characters(b));
}

int WordMatcher::levenshtein(const QList<QStringView> &s, const QList<QStringView> &t)
{
    if (s.isEmpty())
        return int(t.size());
    if (t.isEmpty())
        return int(s.size());
    std::vector<int> previous(t.size() + 1);
    std::vector<int> current(t.size() + 1);
    for (qsizetype j = 0; j <= t.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= s.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= t.size(); ++j) {
            const int substitution = previous[j - 1] + (s[i - 1] == t[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[t.size()];
}
