// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryDayGroupListModel.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

HistoryDayGroupListModel::HistoryDayGroupListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void HistoryDayGroupListModel::reset(QList<HistoryDayGroup> groups, QDate today)
{
    beginResetModel();
    m_groups = std::move(groups);
    m_today = today;
    endResetModel();
}

QString HistoryDayGroupListModel::countText(qsizetype count)
{
    const int n = int(std::min<qsizetype>(count, std::numeric_limits<int>::max()));
    //: Number of dictations of one day in the history
    return QCoreApplication::translate("HistoryPage", "%Ln items", nullptr, n);
}

qsizetype HistoryDayGroupListModel::find(const QString &dayKey) const
{
    const QDate day = QDate::fromString(dayKey, u"yyyy-MM-dd"_s);
    for (qsizetype i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].day == day)
            return i;
    return -1;
}

QString HistoryDayGroupListModel::headerFor(const QString &dayKey) const
{
    const qsizetype i = find(dayKey);
    return i < 0 ? QString() : HistoryDayGroup::header(m_groups[i].day, m_today);
}

bool HistoryDayGroupListModel::isFirstDay(const QString &dayKey) const
{
    return find(dayKey) == 0;
}

QString HistoryDayGroupListModel::countTextFor(const QString &dayKey) const
{
    const qsizetype i = find(dayKey);
    return i < 0 ? QString() : countText(m_groups[i].rows.size());
}

int HistoryDayGroupListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_groups.size());
}

QVariant HistoryDayGroupListModel::data(const QModelIndex &index, int role) const
{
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
