// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/History/HistoryDayGroup.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The day groups of the History list, newest day first (oldest first when
/// sorting by date ascending). The list view draws one pinned header per
/// group; it finds a group's texts in `days` by its "dayKey" section name.
class HistoryDayGroupListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HistoryViewModel")
    /// Each group's texts by day key: {"header", "countText",
    /// "accessibleName", "first"}. A
    /// property, so that a header already drawn follows a new search or load.
    Q_PROPERTY(QVariantMap days READ days NOTIFY daysChanged)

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

    QVariantMap days() const;

    /// "1 item", "3 items", localised.
    static QString countText(qsizetype count);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void daysChanged();

private:

    QList<HistoryDayGroup> m_groups;
    QDate m_today;
};
