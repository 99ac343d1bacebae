// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeModelManager.h"

using namespace Qt::StringLiterals;

namespace {

// Two state tables drive the answers: downloads and repairs play `downloadSteps` into one of them,
// deletions remove the kind's entry, and locations and sizes are worked out from the state found
// there. A kind without an entry counts as not downloaded. The batch methods use `batchStates` and
// the others `states`, so the two sides never affect each other.
ModelDownloadState stateOf(const QHash<ModelKind, ModelDownloadState> &map, ModelKind kind)
{
    return map.value(kind, ModelDownloadState::notDownloaded());
}

std::optional<QString> folderWhenReady(const QHash<ModelKind, ModelDownloadState> &map, ModelKind kind,
                                       const QString &folder)
{
    if (stateOf(map, kind).kind != ModelDownloadState::Kind::ready)
        return std::nullopt;
    // The kind's raw value is appended directly, so `folder` has to end with a slash.
    return folder + rawValue(kind);
}

} // namespace

void FakeModelManager::runSteps(QHash<ModelKind, ModelDownloadState> &target, ModelKind kind,
                                const ProgressHandler &progress)
{
    for (const ModelDownloadState &step : std::as_const(downloadSteps)) {
        // Stored before it is reported, so a handler that asks for the state sees the step it was
        // just told about. With the default steps the kind goes to downloading at 0.5, then to
        // ready; an empty list leaves the state unchanged.
        target.insert(kind, step);
        if (progress)
            progress(step);
    }
}

QCoro::Task<ModelDownloadState> FakeModelManager::state(ModelKind kind)
{
    co_return stateOf(states, kind);
}

QCoro::Task<std::optional<QString>> FakeModelManager::location(ModelKind kind)
{
    co_return folderWhenReady(states, kind, u"/nonexistent/models/"_s);
}

QCoro::Task<> FakeModelManager::download(ModelKind kind, LatencyPreset, ProgressHandler progress)
{
    downloads.append(kind);
    runSteps(states, kind, progress);
    co_return;
}

QCoro::Task<> FakeModelManager::deleteModel(ModelKind kind)
{
    deletions.append(kind);
    states.remove(kind);
    co_return;
}

QCoro::Task<> FakeModelManager::repair(ModelKind kind, ProgressHandler progress)
{
    repairs.append(kind);
    // Plays the same steps as a download but is recorded in `repairs`, not in `downloads`.
    runSteps(states, kind, progress);
    co_return;
}

QCoro::Task<qint64> FakeModelManager::diskSize(ModelKind kind)
{
    // Only a ready model has a size; one still downloading reports 0.
    co_return stateOf(states, kind).kind == ModelDownloadState::Kind::ready ? 1000 : 0;
}

QCoro::Task<ModelDownloadState> FakeModelManager::batchState(ModelKind kind)
{
    co_return stateOf(batchStates, kind);
}

QCoro::Task<std::optional<QString>> FakeModelManager::batchLocation(ModelKind kind)
{
    co_return folderWhenReady(batchStates, kind, u"/nonexistent/batch/"_s);
}

QCoro::Task<> FakeModelManager::downloadBatch(ModelKind kind, ProgressHandler progress)
{
    // Batch downloads are not added to `downloads`; a test sees them through `batchStates` and the
    // progress reports.
    runSteps(batchStates, kind, progress);
    co_return;
}

QCoro::Task<> FakeModelManager::deleteBatch(ModelKind kind)
{
    batchStates.remove(kind);
    co_return;
}

QCoro::Task<qint64> FakeModelManager::batchDiskSize(ModelKind kind)
{
    co_return stateOf(batchStates, kind).kind == ModelDownloadState::Kind::ready ? 1000 : 0;
}
