// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/History/HistoryDayGroup.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The day groups of the History list, newest day first (oldest first when
/// sorting by date ascending). The list view draws one pinned header per
/// group; it finds a group's texts by its "dayKey" section name.
class HistoryDayGroupListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HistoryViewModel")

public:
    /// The roles of a group.
    enum Role {
        DayKeyRole = Qt::UserRole + 1, ///< "dayKey": the day as "yyyy-MM-dd"
        DayRole,       ///< "day": midnight at the start of the day, local time
        HeaderRole,    ///< "header": "Today", "Yesterday" or the long date
        CountRole,     ///< "count": the number of visible entries of the day
        CountTextRole, ///< "countText": "1 item", "3 items"
    };

    explicit HistoryDayGroupListModel(QObject *parent = nullptr);

    /// Shows `groups`; `today` decides "Today" and "Yesterday".
    void reset(QList<HistoryDayGroup> groups, QDate today);
    const QList<HistoryDayGroup> &groups() const { return m_groups; }

    /// The header of the group with that day key ("" when none).
    Q_INVOKABLE QString headerFor(const QString &dayKey) const;
    /// Whether that day key is the first group's.
    Q_INVOKABLE bool isFirstDay(const QString &dayKey) const;
    /// The count text of the group with that day key ("" when none).
    Q_INVOKABLE QString countTextFor(const QString &dayKey) const;

    /// "1 item", "3 items", localised.
    static QString countText(qsizetype count);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    qsizetype find(const QString &dayKey) const;

    QList<HistoryDayGroup> m_groups;
    QDate m_today;
};
