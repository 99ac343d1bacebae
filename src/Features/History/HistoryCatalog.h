// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryMatches.h"
#include "Features/History/HistoryDayGroup.h"
#include "Features/History/HistorySortField.h"

#include <QList>
#include <QString>

#include <vector>

/// The entries a search found, prepared for sorting and grouping: their
/// keys in the store's order (newest first), the rank of their application
/// name in the locale's case-insensitive collation, and their local day, so
/// that a sort only compares. The texts stay in the store. A built catalog
/// is read-only and may be built on any thread.
class HistoryCatalog
{
public:
    HistoryCatalog() = default;
    /// Prepares `matches` with the current locale's collation and time zone.
    explicit HistoryCatalog(HistoryMatches matches);

    /// The keys as given.
    const QList<HistoryKey> &keys() const { return m_keys; }
    qsizetype size() const { return m_keys.size(); }
    /// How many entries are stored, found or not.
    qsizetype total() const { return m_total; }
    /// The local calendar day of key `index`, as a Julian day number.
    qint64 julianDay(qsizetype index) const { return m_order[static_cast<std::size_t>(index)].julianDay; }
    /// The position of the key with `id`, or -1.
    qsizetype indexOf(QUuid id) const;

    /// Positions (in keys()) of every key, in the order of `field` and
    /// `descending`. The sort is stable: entries that tie on the key and on
    /// the date keep the store's order.
    QList<qsizetype> sorted(HistorySortField field, bool descending) const;

    /// The local days of `visible` (positions in keys(), in shown order),
    /// each with the positions in `visible` of its entries. Days run newest
    /// first, except oldest first when sorting by date ascending.
    QList<HistoryDayGroup> groups(const QList<qsizetype> &visible, HistorySortField field, bool descending) const;

    /// This catalog without the keys of the local day `julianDay`.
    HistoryCatalog withoutDay(qint64 julianDay) const;
    /// The local calendar day of `msecs` (UTC milliseconds), as a Julian day number.
    static qint64 localJulianDay(qint64 msecs);

    /// The sort key of a duration: the value itself, or 0 when it is not a
    /// finite number (a damaged row must not break the order of the rest).
    static double sortableDuration(double seconds);

private:
    struct Order
    {
        qint64 msecs = 0;
        qint64 julianDay = 0;
        int appRank = 0;   // equal names share a rank; no name ranks first
        double duration = 0;
    };
    static bool ascending(const Order &a, const Order &b, HistorySortField field);

    QList<HistoryKey> m_keys;
    std::vector<Order> m_order;
    qsizetype m_total = 0;
};
