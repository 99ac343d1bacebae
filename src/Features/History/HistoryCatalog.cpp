// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryCatalog.h"

#include "Core/Models/LanguageOption.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

/// Ranks of the distinct names in the locale's case-insensitive order; names
/// that collate as equal share a rank.
QHash<QString, int> rankNames(QStringList names)
{
    QCollator collator(QLocale{});
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    QHash<QString, int> ranks;
    int rank = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0 && collator.compare(names[i - 1], names[i]) != 0)
            ++rank;
        ranks.insert(names[i], rank);
    }
    return ranks;
}

} // namespace

HistoryCatalog::HistoryCatalog(QList<HistoryEntry> entries)
    : m_entries(std::move(entries))
{
    QHash<QString, QString> languageNames;
    QHash<QString, int> distinctApps;
    m_keys.resize(static_cast<std::size_t>(m_entries.size()));
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const HistoryEntry &entry = m_entries[i];
        Keys &keys = m_keys[static_cast<std::size_t>(i)];
        keys.text = entry.text.toCaseFolded();
        keys.app = entry.targetAppName.value_or(QString()).toCaseFolded();
        auto name = languageNames.constFind(entry.language);
        if (name == languageNames.constEnd())
            name = languageNames.insert(entry.language, LanguageOption::displayNameFor(entry.language).toCaseFolded());
        keys.language = *name;
        keys.msecs = entry.date.toMSecsSinceEpoch();
        keys.julianDay = entry.date.toLocalTime().date().toJulianDay();
        keys.duration = sortableDuration(entry.durationSeconds);
        distinctApps.insert(entry.targetAppName.value_or(QString()), 0);
    }
    const QHash<QString, int> ranks = rankNames(distinctApps.keys());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_keys[static_cast<std::size_t>(i)].appRank = ranks.value(m_entries[i].targetAppName.value_or(QString()));
}

double HistoryCatalog::sortableDuration(double seconds)
{
    return std::isfinite(seconds) ? seconds : 0.0;
}

bool HistoryCatalog::ascending(const Keys &a, const Keys &b, HistorySortField field) const
{
    switch (field) {
    case HistorySortField::date:
        break;
    case HistorySortField::app:
        if (a.appRank != b.appRank)
            return a.appRank < b.appRank;
        break;
    case HistorySortField::duration:
        if (a.duration != b.duration)
            return a.duration < b.duration;
        break;
    }
    return a.msecs < b.msecs;
}

QList<qsizetype> HistoryCatalog::visible(const QString &query, HistorySortField field, bool descending) const
{
    const QString needle = query.trimmed().toCaseFolded();
    QList<qsizetype> rows;
    rows.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Keys &keys = m_keys[static_cast<std::size_t>(i)];
        if (needle.isEmpty() || keys.text.contains(needle) || keys.app.contains(needle)
            || keys.language.contains(needle))
            rows.append(i);
    }
    std::stable_sort(rows.begin(), rows.end(), [&](qsizetype a, qsizetype b) {
        const Keys &ka = m_keys[static_cast<std::size_t>(a)];
        const Keys &kb = m_keys[static_cast<std::size_t>(b)];
        return descending ? ascending(kb, ka, field) : ascending(ka, kb, field);
    });
    return rows;
}

QList<HistoryDayGroup> HistoryCatalog::groups(const QList<qsizetype> &visible, HistorySortField field,
                                              bool descending) const
{
    QList<HistoryDayGroup> days;
    QHash<qint64, qsizetype> dayIndex;
    for (qsizetype position = 0; position < visible.size(); ++position) {
        const qint64 day = m_keys[static_cast<std::size_t>(visible[position])].julianDay;
        auto found = dayIndex.constFind(day);
        if (found == dayIndex.constEnd()) {
            found = dayIndex.insert(day, days.size());
            days.append({QDate::fromJulianDay(day), {}});
        }
        days[*found].rows.append(position);
    }
    const bool oldestFirst = field == HistorySortField::date && !descending;
    std::sort(days.begin(), days.end(), [oldestFirst](const HistoryDayGroup &a, const HistoryDayGroup &b) {
        return oldestFirst ? a.day < b.day : a.day > b.day;
    });
    return days;
}
