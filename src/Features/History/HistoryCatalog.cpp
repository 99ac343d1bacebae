// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryCatalog.h"

#include "Core/Models/LanguageOption.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QThread>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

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

/// Local calendar days of UTC instants. Converting each of tens of thousands
/// of dates to local time is slow, so the zone's offset is looked up once per
/// stretch between two of its transitions (daylight-saving changes).
class LocalDays
{
public:
    qint64 julianDay(const QDateTime &date)
    {
        if (!m_zone.isValid())
            return date.toLocalTime().date().toJulianDay();
        const qint64 msecs = date.toMSecsSinceEpoch();
        if (msecs < m_from || msecs >= m_to)
            lookUp(msecs);
        const qint64 seconds = msecs / 1000 - (msecs % 1000 < 0 ? 1 : 0) + m_offset;
        return kEpochJulianDay + seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
    }

private:
    void lookUp(qint64 msecs)
    {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
        m_offset = m_zone.offsetFromUtc(at);
        m_from = msecs;
        m_to = msecs + 1;
        if (!m_zone.hasTransitions())
            return;
        const QTimeZone::OffsetData before = m_zone.previousTransition(at.addMSecs(1));
        const QTimeZone::OffsetData after = m_zone.nextTransition(at);
        m_from = before.atUtc.isValid() ? before.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        m_to = after.atUtc.isValid() ? after.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    }

    static constexpr qint64 kEpochJulianDay = 2440588; // 1970-01-01
    const QTimeZone m_zone = QTimeZone::systemTimeZone();
    qint64 m_from = 1, m_to = 0;
    int m_offset = 0;
};

} // namespace

HistoryCatalog::HistoryCatalog(QList<HistoryEntry> entries)
    : m_entries(std::move(entries))
{
    m_keys.resize(static_cast<std::size_t>(m_entries.size()));
    // Folding tens of thousands of transcripts is the slow part: the entries
    // are prepared in slices on several threads, each slice writing only its
    // own keys.
    const qsizetype slices = std::clamp<qsizetype>(m_entries.size() / 2000, 1, QThread::idealThreadCount());
    std::vector<QSet<QString>> apps(static_cast<std::size_t>(slices));
    std::vector<std::thread> helpers;
    for (qsizetype slice = 0; slice < slices; ++slice) {
        const qsizetype from = m_entries.size() * slice / slices, to = m_entries.size() * (slice + 1) / slices;
        auto work = [this, from, to, &names = apps[static_cast<std::size_t>(slice)]] { prepare(from, to, names); };
        if (slice + 1 < slices)
            helpers.emplace_back(work);
        else
            work();
    }
    for (std::thread &helper : helpers)
        helper.join();
    QSet<QString> distinct;
    for (const QSet<QString> &names : apps)
        distinct.unite(names);
    const QHash<QString, int> ranks = rankNames(distinct.values());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_keys[static_cast<std::size_t>(i)].appRank = ranks.value(m_entries[i].targetAppName.value_or(QString()));
}

void HistoryCatalog::prepare(qsizetype from, qsizetype to, QSet<QString> &apps)
{
    QHash<QString, QString> languageNames;
    LocalDays days;
    for (qsizetype i = from; i < to; ++i) {
        // at(): a non-const [] would detach the shared list from several threads at once.
        const HistoryEntry &entry = m_entries.at(i);
        Keys &keys = m_keys[static_cast<std::size_t>(i)];
        keys.text = entry.text.toCaseFolded();
        keys.app = entry.targetAppName.value_or(QString()).toCaseFolded();
        auto name = languageNames.constFind(entry.language);
        if (name == languageNames.constEnd())
            name = languageNames.insert(entry.language, LanguageOption::displayNameFor(entry.language).toCaseFolded());
        keys.language = *name;
        keys.msecs = entry.date.toMSecsSinceEpoch();
        keys.julianDay = days.julianDay(entry.date);
        keys.duration = sortableDuration(entry.durationSeconds);
        apps.insert(entry.targetAppName.value_or(QString()));
    }
}

HistoryCatalog HistoryCatalog::datesOnly(QList<HistoryEntry> entries)
{
    HistoryCatalog catalog;
    catalog.m_entries = std::move(entries);
    catalog.m_searchable = false;
    catalog.m_keys.resize(static_cast<std::size_t>(catalog.m_entries.size()));
    LocalDays days;
    for (qsizetype i = 0; i < catalog.m_entries.size(); ++i) {
        Keys &keys = catalog.m_keys[static_cast<std::size_t>(i)];
        const QDateTime &date = catalog.m_entries[i].date;
        keys.msecs = date.toMSecsSinceEpoch();
        keys.julianDay = days.julianDay(date);
    }
    return catalog;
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

QString HistoryCatalog::needle(const QString &query)
{
    return query.trimmed().toCaseFolded();
}

bool HistoryCatalog::matches(qsizetype index, const QString &needle) const
{
    const Keys &keys = m_keys[static_cast<std::size_t>(index)];
    return needle.isEmpty() || keys.text.contains(needle) || keys.app.contains(needle)
           || keys.language.contains(needle);
}

QList<qsizetype> HistoryCatalog::narrowed(const QList<qsizetype> &shown, const QString &query) const
{
    const QString folded = needle(query);
    QList<qsizetype> rows;
    rows.reserve(shown.size());
    for (const qsizetype i : shown)
        if (matches(i, folded))
            rows.append(i);
    return rows;
}

QList<qsizetype> HistoryCatalog::visible(const QString &query, HistorySortField field, bool descending) const
{
    const QString folded = needle(query);
    QList<qsizetype> rows;
    rows.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (matches(i, folded))
            rows.append(i);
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
