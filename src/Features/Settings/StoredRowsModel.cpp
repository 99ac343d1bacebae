// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/StoredRowsModel.h"

// Keeps one row object per id and offers it to views under two role names chosen by the creator.
// Rows change only in follow(), which first drops the ids that are gone, then appends the new ones
// or rebuilds everything when the order doesn't fit. makeRow() calls the supplied maker, which
// must return a non-null object.
StoredRowsModel::StoredRowsModel(QByteArray rowRole, QByteArray idRole, MakeRow rowMaker, QObject *parent)
    : QAbstractListModel(parent)
    , m_rowRole(std::move(rowRole))
    , m_idRole(std::move(idRole))
    , m_makeRow(std::move(rowMaker))
{
}

// The row objects need no deletion here: makeRow() made them children of the model, and QObject
// deletes its children.
StoredRowsModel::~StoredRowsModel() = default;

int StoredRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant StoredRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case RowRole:
        return QVariant::fromValue(row.object);
    case RowIdRole:
        return row.id.toString(QUuid::WithoutBraces);
    default:
        return {};
    }
}

QHash<int, QByteArray> StoredRowsModel::roleNames() const
{
    return {{RowRole, m_rowRole}, {RowIdRole, m_idRole}};
}

QObject *StoredRowsModel::rowObject(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).object : nullptr;
}

void StoredRowsModel::follow(const QList<QUuid> &ids)
{
    const qsizetype before = m_rows.size();
    // Rows whose element is gone, from the back so that the indices stay valid.
    for (qsizetype row = m_rows.size() - 1; row >= 0; --row) {
        if (ids.contains(m_rows[row].id))
            continue;
        beginRemoveRows({}, int(row), int(row));
        delete m_rows.takeAt(row).object;
        endRemoveRows();
    }
    QList<QUuid> kept;
    for (const Row &row : std::as_const(m_rows))
        kept << row.id;
    // Appending works only if the surviving rows are the start of the new list. With A, C kept,
    // the ids A, C, D insert row 2, while A, D, C reset the model.
    if (ids.mid(0, kept.size()) == kept) {
        if (ids.size() > kept.size()) {
            beginInsertRows({}, int(kept.size()), int(ids.size()) - 1);
            for (qsizetype i = kept.size(); i < ids.size(); ++i)
                m_rows << makeRow(ids[i]);
            endInsertRows();
        }
    } else {
        // Rows whose ids survive are rebuilt too, so pointers taken from rowObject() don't outlive
        // a reset.
        beginResetModel();
        for (const Row &row : std::as_const(m_rows))
            delete row.object;
        m_rows.clear();
        for (const QUuid &id : ids)
            m_rows << makeRow(id);
        endResetModel();
    }
    // Compares totals, so one removal and one append in the same call emit nothing.
    if (m_rows.size() != before)
        Q_EMIT countChanged();
}

StoredRowsModel::Row StoredRowsModel::makeRow(const QUuid &id)
{
    QObject *object = m_makeRow(id);
    object->setParent(this); // owned here, never by QML
    return {id, object};
}
