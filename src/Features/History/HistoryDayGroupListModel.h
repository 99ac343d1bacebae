// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/History/HistoryDayGroup.h"

#include <QAbstractListModel>
#include <QHash>
#include <QtQml/qqmlregistration.h>

/// The day groups of the History list, newest day first (oldest first when
/// sorting by date ascending). The list view draws one pinned header per
/// group; it finds a group's texts with day() by its "dayKey" section name.
class HistoryDayGroupListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HistoryViewModel")
    /// Counts the resets: a header already drawn reads its day() again when
    /// it changes, and so follows a new search or load.
    Q_PROPERTY(int revision READ revision NOTIFY daysChanged)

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

    int revision() const { return m_revision; }
    /// The texts of the group of the day `dayKey`: {"header", "countText",
    /// "accessibleName", "first"}; empty for a day without entries. Made
    /// afresh at each call: "Today" follows a change of language too.
    Q_INVOKABLE QVariantMap day(const QString &dayKey) const;

    /// "1 item", "3 items", localised.
    static QString countText(qsizetype count);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void daysChanged();

private:

    QList<HistoryDayGroup> m_groups;
    QHash<qint64, qsizetype> m_groupOfDay; // by Julian day
    QDate m_today;
    int m_revision = 0;
};
