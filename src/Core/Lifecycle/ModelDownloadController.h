// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/LatencyPreset.h"
#include "Core/Models/ModelDownloadState.h"
#include "Core/Models/ModelKind.h"
#include "Core/Runtime/Clock.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>

#include <memory>
#include <optional>
#include <stop_token>

class AppEnvironment;
class FileRevealer;
class LifecycleHost;

/// Starts the downloads of the speech, batch and polish models, mirrors the
/// managers' progress into the host's observable states on the main thread,
/// refreshes states and disk sizes, repairs, removes and reveals models.
///
/// One model is never fetched twice at once: a download of a streaming model
/// (per kind and latency variant), of a batch model (per kind) or of the
/// polish model is shared by every caller, and a second request joins the
/// running one by polling every 250 ms until it has ended, even when a state
/// query meanwhile replaced the mirrored progress. A repair waits for a
/// running download of its kind before it deletes anything.
///
/// Main thread only. The host must outlive the controller.
class ModelDownloadController : public QObject
{
    Q_OBJECT

public:
    /// How often a joining caller checks whether the running download ended.
    static constexpr Clock::Duration joinPollInterval{250};

    /// `revealer` may be null: revealing then does nothing.
    ModelDownloadController(std::shared_ptr<AppEnvironment> env, LifecycleHost &host, Clock &clock,
                            std::shared_ptr<FileRevealer> revealer, QObject *parent = nullptr);
    ~ModelDownloadController() override;

    /// Downloads the streaming model of `kind` at the current latency, or
    /// waits for a running download of it. Returns when that has ended, or
    /// at the next check once `stop` is requested.
    QCoro::Task<> downloadModel(ModelKind kind, std::stop_token stop = {});
    /// Has the manager delete and download the model again.
    QCoro::Task<> repairModel(ModelKind kind);
    /// Downloads the batch model of `kind` (or waits for a running one), then
    /// refreshes the batch states.
    QCoro::Task<> downloadBatchModel(ModelKind kind, std::stop_token stop = {});
    /// Re-reads state and disk size of both streaming models.
    QCoro::Task<> refreshDownloadStates();
    /// Re-reads state and disk size of both batch models.
    QCoro::Task<> refreshBatchDownloadStates();
    /// Removes the streaming model's files, unloading the engine first when
    /// `unloadFirst`, then re-reads the states. Does nothing while a download
    /// or repair of the kind runs.
    QCoro::Task<> deleteModel(ModelKind kind, bool unloadFirst);
    /// Removes the batch model's files, then re-reads the batch states. Does
    /// nothing while a download of it runs.
    QCoro::Task<> deleteBatchModel(ModelKind kind);
    /// Shows the streaming model's folder in the file manager, when on disk.
    QCoro::Task<> revealModel(ModelKind kind);
    /// Shows the batch model's folder in the file manager, when on disk.
    QCoro::Task<> revealBatchModel(ModelKind kind);
    /// Downloads the polish model unless a download of it runs; pre-warms it
    /// when polish is on; updates its disk size.
    QCoro::Task<> downloadPolishModel();
    /// Deletes the polish model and re-reads its state.
    QCoro::Task<> removePolishModel();
    /// Re-reads the polish model's state and disk size.
    QCoro::Task<> refreshPolishModelState();

    /// Replaces the file revealer (null: revealing does nothing).
    void setRevealer(std::shared_ptr<FileRevealer> revealer) { m_revealer = std::move(revealer); }

    /// True while this controller downloads or repairs the streaming model of `kind`.
    bool isDownloading(ModelKind kind) const { return m_streamFlights.contains(kind); }
    /// True while this controller downloads the batch model of `kind`.
    bool isDownloadingBatch(ModelKind kind) const { return m_batchFlights.contains(kind); }

    /// The progress a state shows: the fraction while downloading, 1 while
    /// compiling, none otherwise.
    static std::optional<double> progressOf(const std::optional<ModelDownloadState> &state);
    /// True for `downloading` and `compiling`.
    static bool isInProgress(const std::optional<ModelDownloadState> &state);

private:
    /// Waits while `busy()` holds; false when stopped or destroyed meanwhile.
    template<typename Busy>
    QCoro::Task<bool> waitWhile(Busy busy, std::stop_token stop);
    QCoro::Task<> reveal(std::optional<QString> path);
    /// Both refreshes: streaming models, or batch models with `batch`.
    QCoro::Task<> refreshKinds(bool batch);

    const std::shared_ptr<AppEnvironment> m_env;
    LifecycleHost &m_host;
    Clock &m_clock;
    std::shared_ptr<FileRevealer> m_revealer;
    /// The running streaming downloads and repairs, with the variant they fetch.
    QHash<ModelKind, std::optional<LatencyPreset>> m_streamFlights;
    QHash<ModelKind, bool> m_batchFlights;
    bool m_polishFlight = false;
};
