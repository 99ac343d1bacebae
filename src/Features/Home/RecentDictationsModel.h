// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryEntry.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQmlIntegration>

/// The home page's preview of the newest dictations: at most three rows, in
/// the order given (newest first). Rows have no actions.
class RecentDictationsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home page's view model owns its recent dictations.")

public:
    /// How many entries the preview shows.
    static constexpr int shownCount = 3;

    enum Role {
        /// The entry's id, as text.
        IdRole = Qt::UserRole + 1,
        /// The dictated text, verbatim.
        TextRole,
        /// "%n words" with the entry's word count.
        WordsRole,
        /// "English" or "Multilingual".
        ModelRole,
        /// The time of day of the dictation in the user's locale.
        TimeRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    /// Replaces the rows with the first three of `entries`.
    void setEntries(const QList<HistoryEntry> &entries);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The texts of one row, as the roles give them.
    static QString wordsText(const HistoryEntry &entry);
    static QString modelName(const HistoryEntry &entry);
    static QString timeText(const HistoryEntry &entry);

private:
    QList<HistoryEntry> m_entries;
};
