// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/FileTranscription/FileJobListModel.h"

#include <algorithm>

// Mirrors the transcription queue as rows for a Qt view. setFileModel copies the queue's jobs into
// m_rows and subscribes to its signals; from then on follow() turns each jobsChanged into row
// removals and appends, and rowCount and data read only that copy of the list. A change of
// selection leaves the rows alone and just refreshes SelectedRole.
void FileJobListModel::setFileModel(FileTranscriptionModel *model)
{
    if (m_fileModel == model)
        return;
    if (m_fileModel)
        disconnect(m_fileModel, nullptr, this, nullptr);
    beginResetModel();
    m_fileModel = model;
    m_rows = model ? model->jobs() : QList<FileTranscriptionModel::JobPtr>();
    endResetModel();
    if (m_fileModel) {
        connect(m_fileModel, &FileTranscriptionModel::jobsChanged, this, &FileJobListModel::follow);
        connect(m_fileModel, &FileTranscriptionModel::selectedJobIDChanged, this, [this] {
            if (!m_rows.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {SelectedRole});
        });
    }
    Q_EMIT fileModelChanged();
}

// The queue only appends at its end and removes anywhere, keeping the order
// of the rest: drop the rows that left, then add the new ones at the end.
void FileJobListModel::follow()
{
    const QList<FileTranscriptionModel::JobPtr> &jobs = m_fileModel->jobs();
    // Runs from the last row up, so that a removal does not shift the rows still to be visited.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        if (jobs.contains(m_rows[row]))
            continue;
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    // The rows kept must now match the start of the queue. If they do not, as when A B faces B A,
    // no append can express the change and the whole list is reset.
    if (!std::equal(m_rows.begin(), m_rows.end(), jobs.begin(), jobs.begin() + std::min(jobs.size(), m_rows.size()))) {
        beginResetModel();
        m_rows = jobs;
        endResetModel();
        return;
    }
    if (jobs.size() > m_rows.size()) {
        // Both bounds are inclusive: with 3 rows kept and 5 jobs queued, rows 3 to 4 are
        // announced.
        beginInsertRows({}, int(m_rows.size()), int(jobs.size()) - 1);
        m_rows = jobs;
        endInsertRows();
    }
}

int FileJobListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FileJobListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &job = m_rows[index.row()];
    switch (role) {
    case JobRole:
        return QVariant::fromValue(job.get());
    case SelectedRole:
        return m_fileModel && m_fileModel->selectedJobID() == job->id();
    default:
        return {};
    }
}

QHash<int, QByteArray> FileJobListModel::roleNames() const
{
    return {{JobRole, "job"}, {SelectedRole, "isSelected"}};
}
