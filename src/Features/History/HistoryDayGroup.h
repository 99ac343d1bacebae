// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

/// One day of the History list: the visible entries of one calendar day in
/// the local time zone. `rows` are positions in the visible list, in its
/// order; never empty.
struct HistoryDayGroup
{
    /// The local calendar day.
    QDate day;
    /// Positions in the visible list.
    QList<qsizetype> rows;

    /// Midnight at the start of the day in the local time zone.
    QDateTime start() const { return day.startOfDay(); }
    /// "Today", "Yesterday" (as seen from `today`), otherwise the day in
    /// the current locale's long form with the weekday ("Monday, March 3, 2025").
    static QString header(QDate day, QDate today);

    friend bool operator==(const HistoryDayGroup &, const HistoryDayGroup &) = default;
};
