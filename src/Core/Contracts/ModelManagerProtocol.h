// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/LatencyPreset.h"
#include "Core/Models/ModelDownloadState.h"
#include "Core/Models/ModelKind.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

/// The speech model files: the streaming models of dictation and the batch
/// models of file transcription. Nothing here throws; a failed download ends
/// with a `failed` progress state, queries that cannot answer give their
/// empty answer.
class ModelManagerProtocol
{
public:
    /// Takes progress states, from any thread; the last call carries the final
    /// state, `ready` or `failed`.
    using ProgressHandler = std::function<void(const ModelDownloadState &)>;

    virtual ~ModelManagerProtocol() = default;

    /// `ready` when a complete streaming model of the kind is on disk, else `notDownloaded`.
    virtual QCoro::Task<ModelDownloadState> state(ModelKind kind) = 0;
    /// The folder of a complete streaming model of the kind.
    virtual QCoro::Task<std::optional<QString>> location(ModelKind kind) = 0;
    /// Makes the streaming model of that latency present, reporting through `progress`.
    virtual QCoro::Task<> download(ModelKind kind, LatencyPreset latency, ProgressHandler progress) = 0;
    /// Removes the streaming model files of the kind. (`delete` is a C++ keyword.)
    virtual QCoro::Task<> deleteModel(ModelKind kind) = 0;
    /// Removes and downloads the streaming model again.
    virtual QCoro::Task<> repair(ModelKind kind, ProgressHandler progress) = 0;
    /// Bytes the streaming model files of the kind take.
    virtual QCoro::Task<qint64> diskSize(ModelKind kind) = 0;
    /// `ready` when the batch model of the kind is present, else `notDownloaded`.
    virtual QCoro::Task<ModelDownloadState> batchState(ModelKind kind) = 0;
    /// The folder of the batch model when present.
    virtual QCoro::Task<std::optional<QString>> batchLocation(ModelKind kind) = 0;
    /// Makes the batch model present, reporting through `progress`.
    virtual QCoro::Task<> downloadBatch(ModelKind kind, ProgressHandler progress) = 0;
    /// Removes the batch model files.
    virtual QCoro::Task<> deleteBatch(ModelKind kind) = 0;
    /// Bytes the batch model files take.
    virtual QCoro::Task<qint64> batchDiskSize(ModelKind kind) = 0;
};
