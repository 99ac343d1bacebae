// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryEntry.h"
#include "Features/History/HistoryDayGroup.h"
#include "Features/History/HistorySortField.h"

#include <QList>
#include <QSet>
#include <QString>

#include <vector>

/// The loaded history prepared for searching and sorting: the entries in
/// the store's order (newest first) with their search texts case-folded,
/// the rank of their application name in the locale's case-insensitive
/// collation, and their local day, so that each keystroke only compares.
/// Building it is the slow part and may run on any thread; a built catalog
/// is read-only.
class HistoryCatalog
{
public:
    HistoryCatalog() = default;
    /// Prepares `entries` with the current locale's collation and language names.
    explicit HistoryCatalog(QList<HistoryEntry> entries);

    /// A catalog that knows only the dates of `entries`: quick to make, it
    /// orders newest first and groups by day, but finds nothing by search
    /// and sorts by application or duration as by date.
    static HistoryCatalog datesOnly(QList<HistoryEntry> entries);
    /// False for a catalog made by datesOnly().
    bool isSearchable() const { return m_searchable; }

    /// The entries as given.
    const QList<HistoryEntry> &entries() const { return m_entries; }
    qsizetype size() const { return m_entries.size(); }
    /// The local calendar day of entry `index`, as a Julian day number.
    qint64 julianDay(qsizetype index) const { return m_keys[static_cast<std::size_t>(index)].julianDay; }

    /// Positions (in entries()) of the entries that match `query`, in the
    /// order of `field` and `descending`. The query is trimmed; an empty one
    /// keeps all. An entry matches when its text, its application name or
    /// its language's display name contains the query, ignoring case (accents
    /// count). The sort is stable: entries that tie on the key and on the
    /// date keep the store's order.
    QList<qsizetype> visible(const QString &query, HistorySortField field, bool descending) const;

    /// The positions of `shown` whose entries match `query` (as visible()
    /// matches them), in the order of `shown`: a longer search narrows the
    /// last result without sorting again.
    QList<qsizetype> narrowed(const QList<qsizetype> &shown, const QString &query) const;

    /// `query` as the entries are searched with it: trimmed and case-folded.
    /// A needle that contains another finds a subset of what the other found.
    static QString needle(const QString &query);

    /// The local days of `visible` (positions in entries(), in shown order),
    /// each with the positions in `visible` of its entries. Days run newest
    /// first, except oldest first when sorting by date ascending.
    QList<HistoryDayGroup> groups(const QList<qsizetype> &visible, HistorySortField field, bool descending) const;

    /// The sort key of a duration: the value itself, or 0 when it is not a
    /// finite number (a damaged row must not break the order of the rest).
    static double sortableDuration(double seconds);

private:
    struct Keys
    {
        QString text;      // case-folded
        QString app;       // case-folded, empty when absent
        QString language;  // case-folded display name
        qint64 msecs = 0;  // the date, as UTC milliseconds
        qint64 julianDay = 0;
        int appRank = 0;   // equal names share a rank; no name ranks first
        double duration = 0;
    };
    bool ascending(const Keys &a, const Keys &b, HistorySortField field) const;
    bool matches(qsizetype index, const QString &needle) const;
    /// Fills the keys of entries [from, to) and collects their application names.
    void prepare(qsizetype from, qsizetype to, QSet<QString> &apps);

    QList<HistoryEntry> m_entries;
    std::vector<Keys> m_keys;
    bool m_searchable = true;
};
