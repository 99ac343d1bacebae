// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryCatalog.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

/// Ranks of the distinct names in the locale's case-insensitive order; names
/// that collate as equal share a rank.
QHash<QString, int> rankNames(QStringList names)
{
    // The collator decides both the sort here and the equality test below, so names differing only
    // in case are neighbours and get one rank.
    QCollator collator(QLocale{});
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    QHash<QString, int> ranks;
    int rank = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Equal names are adjacent after the sort, so comparing neighbours is enough: "Mail",
        // "mail", "Safari" get ranks 0, 0, 1.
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
    qint64 julianDay(qint64 msecs)
    {
        // Without a valid system zone there is no offset to cache, so Qt converts each instant by
        // itself.
        if (!m_zone.isValid())
            return QDateTime::fromMSecsSinceEpoch(msecs).date().toJulianDay();
        if (msecs < m_from || msecs >= m_to)
            lookUp(msecs);
        // Integer division truncates toward zero, so a negative remainder takes one off to round
        // down. With offset 0, -1 ms becomes second -1, then day -1, giving 2440587, the day
        // before the epoch, not the epoch day itself.
        const qint64 seconds = msecs / 1000 - (msecs % 1000 < 0 ? 1 : 0) + m_offset;
        return kEpochJulianDay + seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
    }

private:
    void lookUp(qint64 msecs)
    {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
        m_offset = m_zone.offsetFromUtc(at);
        // The range first covers this single instant. It stays so for a zone without transitions,
        // where a different instant is looked up again.
        m_from = msecs;
        m_to = msecs + 1;
        if (!m_zone.hasTransitions())
            return;
        // previousTransition() looks strictly before its argument, so the added millisecond lets a
        // transition exactly at `at` start the range. The range includes m_from and excludes m_to.
        const QTimeZone::OffsetData before = m_zone.previousTransition(at.addMSecs(1));
        const QTimeZone::OffsetData after = m_zone.nextTransition(at);
        // With no transition on one side, the offset holds without limit in that direction.
        m_from = before.atUtc.isValid() ? before.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        m_to = after.atUtc.isValid() ? after.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    }

    static constexpr qint64 kEpochJulianDay = 2440588; // 1970-01-01
    const QTimeZone m_zone = QTimeZone::systemTimeZone();
    // The range starts out empty: every value is below 1 or at least 0, so the first julianDay()
    // call must look up the offset.
    qint64 m_from = 1, m_to = 0;
    int m_offset = 0;
};

} // namespace

// Fills m_order parallel to m_keys, index for index, which the other methods rely on. It takes two
// passes, since a rank is known only once the names of all keys are collected.
HistoryCatalog::HistoryCatalog(HistoryMatches matches)
    : m_keys(std::move(matches.keys))
    , m_total(matches.total)
{
    m_order.resize(static_cast<std::size_t>(m_keys.size()));
    QSet<QString> names;
    LocalDays days;
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        const HistoryKey &key = m_keys.at(i);
        Order &order = m_order[static_cast<std::size_t>(i)];
        order.msecs = key.msecs;
        order.julianDay = days.julianDay(key.msecs);
        order.duration = sortableDuration(key.durationSeconds);
        names.insert(key.targetAppName.value_or(QString()));
    }
    const QHash<QString, int> ranks = rankNames(names.values());
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        m_order[static_cast<std::size_t>(i)].appRank = ranks.value(m_keys.at(i).targetAppName.value_or(QString()));
}

qsizetype HistoryCatalog::indexOf(QUuid id) const
{
    const auto found = std::find_if(m_keys.begin(), m_keys.end(), [id](const HistoryKey &key) { return key.id == id; });
    return found == m_keys.end() ? -1 : found - m_keys.begin();
}

// The kept keys carry their old ranks. Gaps left by removed names do no harm, as ranks are only
// compared with each other. The total still counts the removed day's entries.
HistoryCatalog HistoryCatalog::withoutDay(qint64 julianDay) const
{
    HistoryCatalog kept;
    kept.m_total = m_total;
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        const Order &order = m_order[static_cast<std::size_t>(i)];
        if (order.julianDay == julianDay)
            continue;
        kept.m_keys.append(m_keys.at(i));
        kept.m_order.push_back(order);
    }
    return kept;
}

qint64 HistoryCatalog::localJulianDay(qint64 msecs)
{
    return LocalDays().julianDay(msecs);
}

double HistoryCatalog::sortableDuration(double seconds)
{
    // NaN is neither less than nor greater than any number, so it would seem tied with all
    // durations and break the strict ordering the sort requires.
    return std::isfinite(seconds) ? seconds : 0.0;
}

bool HistoryCatalog::ascending(const Order &a, const Order &b, HistorySortField field)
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
    // The date decides for its own field and breaks ties of the other two.
    return a.msecs < b.msecs;
}

QList<qsizetype> HistoryCatalog::sorted(HistorySortField field, bool descending) const
{
    QList<qsizetype> rows(m_keys.size());
    std::iota(rows.begin(), rows.end(), qsizetype(0));
    // The store gives the keys newest first: that order needs no sorting.
    if (field == HistorySortField::date && descending)
        return rows;
    // Descending swaps the arguments instead of negating the result, which keeps the comparison
    // strict: full ties stay in store order both ways. The date tie-break turns too, so one
    // application's entries run newest first.
    std::stable_sort(rows.begin(), rows.end(), [&](qsizetype a, qsizetype b) {
        const Order &oa = m_order[static_cast<std::size_t>(a)];
        const Order &ob = m_order[static_cast<std::size_t>(b)];
        return descending ? ascending(ob, oa, field) : ascending(oa, ob, field);
    });
    return rows;
}

QList<HistoryDayGroup> HistoryCatalog::groups(const QList<qsizetype> &visible, HistorySortField field,
                                              bool descending) const
{
    QList<HistoryDayGroup> days;
    QHash<qint64, qsizetype> dayIndex;
    for (qsizetype position = 0; position < visible.size(); ++position) {
        const qint64 day = julianDay(visible[position]);
        auto found = dayIndex.constFind(day);
        if (found == dayIndex.constEnd()) {
            // The index is taken before the append, so it equals the position the new group is
            // about to get.
            found = dayIndex.insert(day, days.size());
            days.append({QDate::fromJulianDay(day), {}});
        }
        days[*found].rows.append(position);
    }
    const bool oldestFirst = field == HistorySortField::date && !descending;
    // Groups were made in the order their days first appeared, which can be any order when sorting
    // by application or duration. Each day has one group, so there are no ties.
    std::sort(days.begin(), days.end(), [oldestFirst](const HistoryDayGroup &a, const HistoryDayGroup &b) {
        return oldestFirst ? a.day < b.day : a.day > b.day;
    });
    return days;
}
