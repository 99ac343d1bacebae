// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryDayGroupListModel.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

// Presents the day groups to the list view in the order it is given them. reset() swaps in a new
// set together with the day they are judged against, and rebuilds the index from Julian day to
// group. Rows are then read through data(), while day() finds the same groups by their
// "yyyy-MM-dd" key. Both make their texts on demand from the shared groups and `today`.
HistoryDayGroupListModel::HistoryDayGroupListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void HistoryDayGroupListModel::reset(QList<HistoryDayGroup> groups, QDate today)
{
    beginResetModel();
    m_groups = std::move(groups);
    m_groupOfDay.clear();
    // Indexes into m_groups, so the map must be rebuilt whenever the groups are replaced.
    for (qsizetype i = 0; i < m_groups.size(); ++i)
        m_groupOfDay.insert(m_groups.at(i).day.toJulianDay(), i);
    m_today = today;
    // Raised before daysChanged() is emitted, so that a binding re-evaluated by the signal sees a
    // new value.
    ++m_revision;
    endResetModel();
    Q_EMIT daysChanged();
}

QVariantMap HistoryDayGroupListModel::day(const QString &dayKey) const
{
    const QDate date = QDate::fromString(dayKey, u"yyyy-MM-dd"_s);
    const auto found = m_groupOfDay.constFind(date.toJulianDay());
    // An unparsable key gives an invalid date, which is rejected here whatever the lookup
    // returned.
    if (!date.isValid() || found == m_groupOfDay.constEnd())
        return {};
    const HistoryDayGroup &group = m_groups.at(*found);
    const QString header = HistoryDayGroup::header(group.day, m_today);
    const QString count = countText(group.rows.size());
    return {{u"header"_s, header},
            {u"countText"_s, count},
            //: A day header as a screen reader reads it: the day, then its number of items
            {u"accessibleName"_s, QCoreApplication::translate("HistoryPage", "%1, %2").arg(header, count)},
            {u"first"_s, *found == 0}};
}

QString HistoryDayGroupListModel::countText(qsizetype count)
{
    // translate() takes its plural number as an int, so a larger count is capped instead of
    // wrapping to a negative one.
    const int n = int(std::min<qsizetype>(count, std::numeric_limits<int>::max()));
    //: Number of dictations of one day in the history
    return QCoreApplication::translate("HistoryPage", "%Ln items", nullptr, n);
}

int HistoryDayGroupListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_groups.size());
}

QVariant HistoryDayGroupListModel::data(const QModelIndex &index, int role) const
{
    // Rejects foreign, out-of-range and child indexes before the row is used to index m_groups.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HistoryDayGroup &group = m_groups[index.row()];
    switch (role) {
    case DayKeyRole:
        return group.day.toString(u"yyyy-MM-dd"_s);
    case DayRole:
        return group.start();
    case Qt::DisplayRole:
    case HeaderRole:
        return HistoryDayGroup::header(group.day, m_today);
    case CountRole:
        return int(group.rows.size());
    case CountTextRole:
        return countText(group.rows.size());
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryDayGroupListModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {DayKeyRole, "dayKey"}, {DayRole, "day"},
            {HeaderRole, "header"},       {CountRole, "count"},   {CountTextRole, "countText"}};
}
