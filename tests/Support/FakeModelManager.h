// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/ModelManagerProtocol.h"

#include <QHash>
#include <QList>

/// A scriptable speech-model manager: states per kind live in `states` and
/// `batchStates`; a download reports `downloadSteps` in order and then leaves
/// the kind in the last reported state.
class FakeModelManager : public ModelManagerProtocol
{
public:
    QCoro::Task<ModelDownloadState> state(ModelKind kind) override;
    QCoro::Task<std::optional<QString>> location(ModelKind kind) override;
    QCoro::Task<> download(ModelKind kind, LatencyPreset latency, ProgressHandler progress) override;
    QCoro::Task<> deleteModel(ModelKind kind) override;
    QCoro::Task<> repair(ModelKind kind, ProgressHandler progress) override;
    QCoro::Task<qint64> diskSize(ModelKind kind) override;
    QCoro::Task<ModelDownloadState> batchState(ModelKind kind) override;
    QCoro::Task<std::optional<QString>> batchLocation(ModelKind kind) override;
    QCoro::Task<> downloadBatch(ModelKind kind, ProgressHandler progress) override;
    QCoro::Task<> deleteBatch(ModelKind kind) override;
    QCoro::Task<qint64> batchDiskSize(ModelKind kind) override;

    /// Missing kinds are `notDownloaded`.
    QHash<ModelKind, ModelDownloadState> states;
    QHash<ModelKind, ModelDownloadState> batchStates;
    QList<ModelDownloadState> downloadSteps{ModelDownloadState::downloading(0.5), ModelDownloadState::ready()};
    /// The kinds downloaded, deleted and repaired, in order.
    QList<ModelKind> downloads, deletions, repairs;

private:
    void runSteps(QHash<ModelKind, ModelDownloadState> &target, ModelKind kind, const ProgressHandler &progress);
};
