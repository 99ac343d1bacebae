// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// One row object per element of a stored list, in stored order, keyed by
/// the element's id.
///
/// It follows the list with the smallest change it can name: an edit inside
/// an element changes no row at all (the row object notifies), a removal
/// removes rows, an append inserts rows; only a reordering resets. So the
/// delegate that holds the keyboard focus survives every edit. Rows are owned
/// by the model.
class StoredRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page creates its lists.")

    /// Number of rows.
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        /// The row object.
        RowRole = Qt::UserRole + 1,
        /// The element's id as text.
        RowIdRole,
    };

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Makes the row object of the element with this id; the model owns it.
    using MakeRow = std::function<QObject *(const QUuid &id)>;

    /// Rows named `rowRole` and `idRole` in QML, made by `rowMaker`; empty
    /// until the first follow().
    StoredRowsModel(QByteArray rowRole, QByteArray idRole, MakeRow rowMaker, QObject *parent = nullptr);
    ~StoredRowsModel() override;

    /// The object of row `row`, null when out of range.
    QObject *rowObject(int row) const;

    /// Brings the rows in line with the stored ids, in their order.
    void follow(const QList<QUuid> &ids);

Q_SIGNALS:
    void countChanged();

private:
    struct Row
    {
        QUuid id;
        QObject *object;
    };

    Row makeRow(const QUuid &id);

    const QByteArray m_rowRole;
    const QByteArray m_idRole;
    const MakeRow m_makeRow;
    QList<Row> m_rows;
};
