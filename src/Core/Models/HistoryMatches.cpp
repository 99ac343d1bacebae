// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/HistoryMatches.h"

#include "Core/Models/LanguageOption.h"

// Searches history entries in two steps: the query is trimmed and case-folded once here, then the
// other functions fold only the text, so they must be given this result and not the raw query.
QString HistoryQuery::needle(const QString &query)
{
    return query.trimmed().toCaseFolded();
}

bool HistoryQuery::contains(QStringView text, const QString &needle)
{
    return needle.isEmpty() || text.toString().toCaseFolded().contains(needle);
}

bool HistoryQuery::languageMatches(const QString &code, const QString &needle)
{
    // A code without a listed name is searched as the code itself.
    return contains(LanguageOption::displayNameFor(code), needle);
}

bool HistoryQuery::matches(const HistoryEntry &entry, const QString &needle)
{
    return needle.isEmpty() || contains(entry.text, needle)
           || (entry.targetAppName && contains(*entry.targetAppName, needle)) || languageMatches(entry.language, needle);
}
