// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/ModelManagerProtocol.h"

/// Fixed model states: english ready (at "/tmp/quenvo/models/en", 650 MB;
/// batch at "/tmp/quenvo/models/parakeet-v2", 450 MB), multilingual not
/// downloaded. Downloads report 0.5 then ready within the call and change
/// nothing; the paths are never created or read.
class MockModelManager : public ModelManagerProtocol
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
};
