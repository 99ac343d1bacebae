// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockModelManager.h"

using namespace Qt::StringLiterals;

namespace {

// Answers queries from the kind alone, since the class holds no state: state() and batchState()
// share englishOnly(), download() and downloadBatch() share reportHalfThenReady(). Downloads and
// deletes therefore leave later answers as they were: after download() of a kind other than
// english has reported ready, state() still gives notDownloaded.
ModelDownloadState englishOnly(ModelKind kind)
{
    return kind == ModelKind::english ? ModelDownloadState::ready() : ModelDownloadState::notDownloaded();
}

void reportHalfThenReady(const ModelManagerProtocol::ProgressHandler &progress)
{
    // The handler is optional; an empty one is skipped, not called.
    if (!progress)
        return;
    progress(ModelDownloadState::downloading(0.5));
    progress(ModelDownloadState::ready());
}

} // namespace

QCoro::Task<ModelDownloadState> MockModelManager::state(ModelKind kind)
{
    co_return englishOnly(kind);
}

QCoro::Task<std::optional<QString>> MockModelManager::location(ModelKind kind)
{
    // The explicit std::optional is needed because a bare QString and std::nullopt have no common
    // type for the conditional.
    co_return kind == ModelKind::english ? std::optional(u"/tmp/quenvo/models/en"_s) : std::nullopt;
}

QCoro::Task<> MockModelManager::download(ModelKind, LatencyPreset, ProgressHandler progress)
{
    reportHalfThenReady(progress);
    co_return;
}

QCoro::Task<> MockModelManager::deleteModel(ModelKind)
{
    co_return;
}

QCoro::Task<> MockModelManager::repair(ModelKind, ProgressHandler progress)
{
    // Repair reports ready once, without the 0.5 step of a download, and does so whatever the
    // kind.
    if (progress)
        progress(ModelDownloadState::ready());
    co_return;
}

QCoro::Task<qint64> MockModelManager::diskSize(ModelKind kind)
{
    co_return kind == ModelKind::english ? 650'000'000 : 0;
}

QCoro::Task<ModelDownloadState> MockModelManager::batchState(ModelKind kind)
{
    co_return englishOnly(kind);
}

QCoro::Task<std::optional<QString>> MockModelManager::batchLocation(ModelKind kind)
{
    co_return kind == ModelKind::english ? std::optional(u"/tmp/quenvo/models/parakeet-v2"_s) : std::nullopt;
}

QCoro::Task<> MockModelManager::downloadBatch(ModelKind, ProgressHandler progress)
{
    reportHalfThenReady(progress);
    co_return;
}

QCoro::Task<> MockModelManager::deleteBatch(ModelKind)
{
    co_return;
}

QCoro::Task<qint64> MockModelManager::batchDiskSize(ModelKind kind)
{
    co_return kind == ModelKind::english ? 450'000'000 : 0;
}
