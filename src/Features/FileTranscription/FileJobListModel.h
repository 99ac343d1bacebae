// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/FileTranscription/FileTranscriptionJob.h"
#include "Features/FileTranscription/FileTranscriptionModel.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQmlIntegration>

/// The rows of the queue list: one per job of the queue, in queue order,
/// following appends and removals row by row (so the list keeps its place
/// while jobs come and go) and marking the selected job.
class FileJobListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FileTranscriptionModel *fileModel READ fileModel WRITE setFileModel NOTIFY fileModelChanged REQUIRED)

public:
    enum Role {
        /// The FileTranscriptionJob of the row.
        JobRole = Qt::UserRole + 1,
        /// Whether the row's job is the queue's selected job.
        SelectedRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    FileTranscriptionModel *fileModel() const { return m_fileModel; }
    void setFileModel(FileTranscriptionModel *model);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void fileModelChanged();

private:
    void follow();

    QPointer<FileTranscriptionModel> m_fileModel;
    QList<FileTranscriptionModel::JobPtr> m_rows;
};
