// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/ModelManagerProtocol.h"
#include "Platform/Hub/HubProgress.h"

#include <QString>
#include <QThreadPool>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

class SpeechModelStore;

/// The speech model files: which streaming variants and batch models are
/// complete on disk, fetching, deleting and repairing them, and their size.
///
/// The asynchronous requirements answer the readiness queries at once and
/// run fetches, removals and size walks on worker threads. The blocking
/// "…Now" forms may be called from any thread (the engine calls them on its
/// own). The lock guards only the remembered chunk per kind and is never held
/// across file work, a fetch or a progress call. Nothing here throws: failed
/// fetches end with a `failed` progress report, removal failures are ignored.
class LiveModelManager : public ModelManagerProtocol
{
public:
    /// A manager over `store` (the default: the user's models folder and the public hub).
    explicit LiveModelManager(std::shared_ptr<SpeechModelStore> store = {});
    /// Waits for running fetches to end.
    ~LiveModelManager() override;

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

    /// The chunk length of a latency preset: 560, 1120 or 2240 ms.
    static int supportedChunkMs(LatencyPreset latency);

    /// The state a fetch progress report stands for.
    static ModelDownloadState mapProgress(const HubProgress &progress);

    /// True when the batch model of `kind` is complete in the default models folder.
    static bool batchModelsPresent(ModelKind kind);

    /// `ready` when a complete streaming variant of `kind` exists (the
    /// remembered chunk's first), else `notDownloaded`.
    ModelDownloadState stateNow(ModelKind kind) const;

    /// The first complete streaming variant folder of `kind`, if any.
    std::optional<QString> locationNow(ModelKind kind) const;

    /// Makes the variant of `latency` present and remembers it as the kind's chunk.
    void downloadNow(ModelKind kind, LatencyPreset latency, const ProgressHandler &progress);

    /// Removes the streaming folders of `kind` and forgets its chunk.
    void deleteNow(ModelKind kind);

    /// Deletes `kind` and fetches its remembered variant again.
    void repairNow(ModelKind kind, const ProgressHandler &progress);

    /// Bytes the streaming files of `kind` take on disk.
    qint64 diskSizeNow(ModelKind kind) const;

    /// `ready` when the batch model of `kind` is complete, else `notDownloaded`.
    ModelDownloadState batchStateNow(ModelKind kind) const;

    /// The batch model folder of `kind` when complete.
    std::optional<QString> batchLocationNow(ModelKind kind) const;

    /// Makes the batch model of `kind` present.
    void downloadBatchNow(ModelKind kind, const ProgressHandler &progress);

    /// Removes the batch model folder of `kind`.
    void deleteBatchNow(ModelKind kind);

    /// Bytes the batch model of `kind` takes on disk.
    qint64 batchDiskSizeNow(ModelKind kind) const;

    /// The store the manager fetches through (shared with the engine).
    std::shared_ptr<SpeechModelStore> store() const { return m_store; }

private:
    template<typename Job>
    auto onWorker(Job job) -> QCoro::Task<std::invoke_result_t<Job>>;

    QString folder(ModelKind kind, int chunkMs) const;
    bool isComplete(ModelKind kind, const QString &folder) const;
    int rememberedChunk(ModelKind kind) const;
    void forgetChunkMs(ModelKind kind);
    QString batchFolder(ModelKind kind) const;
    bool batchPresent(ModelKind kind) const;

    std::shared_ptr<SpeechModelStore> m_store;
    mutable std::mutex m_lock;
    std::map<ModelKind, int> m_lastChunkMs;
    QThreadPool m_pool;
};
