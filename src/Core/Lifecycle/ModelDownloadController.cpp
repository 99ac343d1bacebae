// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Lifecycle/ModelDownloadController.h"

#include "Core/AppEnvironment.h"
#include "Core/Contracts/ModelManagerProtocol.h"
#include "Core/Contracts/TranscriptionEngineProtocol.h"
#include "Core/Lifecycle/FileRevealer.h"
#include "Core/Lifecycle/LifecycleHost.h"
#include "Core/Lifecycle/ProgressMirror.h"
#include "Core/Settings/SettingsStore.h"

#include <QPointer>

namespace {

// Each download, repair or refresh is a coroutine that asks a manager in the environment for the
// work and writes the outcome to the host. Streaming and batch downloads and repairs enter their
// kind in a flight table before their first suspension and leave it when the manager returns; the
// polish model uses one flag. Later requests and refreshes consult these marks together with the
// host's mirrored state. Progress arrives through a mirror that is drained before the final state
// is read. After a suspension, a guarded self pointer is tested before members are used again,
// since the controller may have been destroyed meanwhile.
constexpr std::array kindsInOrder{ModelKind::english, ModelKind::multilingual};

bool isReady(const ModelDownloadState &state)
{
    return state.kind == ModelDownloadState::Kind::ready;
}

bool isFailed(const std::optional<ModelDownloadState> &state)
{
    return state && state->kind == ModelDownloadState::Kind::failed;
}

} // namespace

ModelDownloadController::ModelDownloadController(std::shared_ptr<AppEnvironment> env, LifecycleHost &host,
                                                 Clock &clock, std::shared_ptr<FileRevealer> revealer,
                                                 QObject *parent)
    : QObject(parent)
    , m_env(std::move(env))
    , m_host(host)
    , m_clock(clock)
    , m_revealer(std::move(revealer))
{
}

ModelDownloadController::~ModelDownloadController() = default;

bool ModelDownloadController::isInProgress(const std::optional<ModelDownloadState> &state)
{
    return state
        && (state->kind == ModelDownloadState::Kind::downloading || state->kind == ModelDownloadState::Kind::compiling);
}

std::optional<double> ModelDownloadController::progressOf(const std::optional<ModelDownloadState> &state)
{
    if (!state)
        return std::nullopt;
    if (state->kind == ModelDownloadState::Kind::downloading)
        return state->fraction;
    if (state->kind == ModelDownloadState::Kind::compiling)
        return 1.0;
    return std::nullopt;
}

// The condition is tested before the first sleep, so a caller that finds nothing running goes on
// without waiting for a poll interval.
template<typename Busy>
QCoro::Task<bool> ModelDownloadController::waitWhile(Busy busy, std::stop_token stop)
{
    QPointer self(this);
    while (true) {
        // This test must come before `busy()`: the callers' lambdas capture the controller, which
        // may have been destroyed during the sleep.
        if (!self || stop.stop_requested())
            co_return false;
        if (!busy())
            co_return true;
        // An interrupted sleep counts as a finished one: the next check decides.
        co_await m_clock.sleep(joinPollInterval, stop);
    }
}

QCoro::Task<> ModelDownloadController::downloadModel(ModelKind kind, std::stop_token stop)
{
    const LatencyPreset latency = m_env->settings->defaultLatency();
    const bool running = m_streamFlights.contains(kind);
    // No flight here but progress at the host means that something else runs the download. Its
    // variant is unknown, so it is joined and never followed by a second fetch.
    const bool mirroredOnly = !running && isInProgress(m_host.downloadState(kind));
    if (running || mirroredOnly) {
        // Joining: a download of the same variant (or one this controller
        // did not start) is shared; another variant is fetched after it.
        const std::optional<LatencyPreset> flight = m_streamFlights.value(kind);
        // A repair is stored as a flight without a variant, so joining one also counts as the same
        // variant. With a flight for variant A and a current setting of B, this is false, and B is
        // fetched once A has ended.
        const bool sameVariant = mirroredOnly || !flight || *flight == latency;
        const bool waited = co_await waitWhile(
            [this, kind] { return m_streamFlights.contains(kind) || isInProgress(m_host.downloadState(kind)); }, stop);
        if (!waited || sameVariant)
            co_return;
        // Several callers may have waited for the same flight. The first to wake enters its own
        // below, and the others find it here and leave.
        if (m_streamFlights.contains(kind))
            co_return; // another caller started the next download first
    }

    QPointer self(this);
    // Entered before the first suspension, so that a request made while the manager works finds
    // the flight and joins it.
    m_streamFlights.insert(kind, latency);
    LifecycleHost *host = &m_host;
    // The lambda holds the host, which outlives the controller, and not the controller itself. The
    // controller is passed as the context, so reports that arrive after its destruction are
    // dropped.
    auto mirror = ProgressMirror::create(this, [host, kind](const ModelDownloadState &state) {
        host->setDownloadState(kind, state);
    });
    const auto models = m_env->models;
    co_await models->download(kind, latency, mirror->handler());
    // The manager's last report may still be queued when its call returns. Without this the state
    // read below could still be `downloading`, and the disk size would be skipped.
    mirror->drain();
    if (!self)
        co_return;
    m_streamFlights.remove(kind);
    // The rows show the real size on disk as soon as the files are there.
    if (isReady(m_host.downloadState(kind).value_or(ModelDownloadState::notDownloaded()))) {
        const qint64 size = co_await models->diskSize(kind);
        if (self)
            m_host.setModelDiskSize(kind, size);
    }
}

QCoro::Task<> ModelDownloadController::repairModel(ModelKind kind)
{
    // A repair deletes the files first: never while a download of them runs.
    if (!co_await waitWhile([this, kind] { return m_streamFlights.contains(kind); }, {}))
        co_return;
    QPointer self(this);
    // No variant is recorded, which makes a download request arriving during the repair wait for
    // it and then return.
    m_streamFlights.insert(kind, std::nullopt);
    LifecycleHost *host = &m_host;
    auto mirror = ProgressMirror::create(this, [host, kind](const ModelDownloadState &state) {
        host->setDownloadState(kind, state);
    });
    const auto models = m_env->models;
    co_await models->repair(kind, mirror->handler());
    mirror->drain();
    if (self)
        m_streamFlights.remove(kind);
}

QCoro::Task<> ModelDownloadController::downloadBatchModel(ModelKind kind, std::stop_token stop)
{
    // Batch flights carry no variant, so a joining caller has nothing left to fetch after the
    // wait, whether it ended normally or was stopped.
    if (m_batchFlights.contains(kind) || isInProgress(m_host.batchDownloadState(kind))) {
        co_await waitWhile(
            [this, kind] { return m_batchFlights.contains(kind) || isInProgress(m_host.batchDownloadState(kind)); },
            stop);
        co_return;
    }
    QPointer self(this);
    m_batchFlights.insert(kind, true);
    LifecycleHost *host = &m_host;
    auto mirror = ProgressMirror::create(this, [host, kind](const ModelDownloadState &state) {
        host->setBatchDownloadState(kind, state);
    });
    const auto models = m_env->models;
    co_await models->downloadBatch(kind, mirror->handler());
    mirror->drain();
    if (!self)
        co_return;
    m_batchFlights.remove(kind);
    // A failure stays shown until the next try: a query would say only
    // "not downloaded".
    if (!isFailed(m_host.batchDownloadState(kind)))
        co_await refreshBatchDownloadStates();
}

QCoro::Task<> ModelDownloadController::deleteModel(ModelKind kind, bool unloadFirst)
{
    if (m_streamFlights.contains(kind) || isInProgress(m_host.downloadState(kind)))
        co_return;
    QPointer self(this);
    // This copy keeps the environment alive across the suspensions below, even if the controller
    // is destroyed during one.
    const auto env = m_env;
    if (unloadFirst) {
        co_await env->engine->unload();
        if (!self)
            co_return;
        // Cleared only after the unload has finished, and before the files go, so the host doesn't
        // name a loaded model whose files are deleted.
        m_host.setLoadedModel(std::nullopt);
    }
    co_await env->models->deleteModel(kind);
    if (self)
        co_await refreshDownloadStates();
}

QCoro::Task<> ModelDownloadController::deleteBatchModel(ModelKind kind)
{
    if (m_batchFlights.contains(kind) || isInProgress(m_host.batchDownloadState(kind)))
        co_return;
    QPointer self(this);
    const auto models = m_env->models;
    co_await models->deleteBatch(kind);
    if (self)
        co_await refreshBatchDownloadStates();
}

QCoro::Task<> ModelDownloadController::refreshDownloadStates()
{
    co_await refreshKinds(false);
}

QCoro::Task<> ModelDownloadController::refreshBatchDownloadStates()
{
    co_await refreshKinds(true);
}

// Handles one kind after the other, with the state query first and the size query second. Both can
// suspend, so what is shown is read from the host after the state query, not before it.
QCoro::Task<> ModelDownloadController::refreshKinds(bool batch)
{
    QPointer self(this);
    const auto models = m_env->models;
    for (ModelKind kind : kindsInOrder) {
        // (GCC 12 miscompiles a co_await on a conditional expression.)
        ModelDownloadState state;
        if (batch)
            state = co_await models->batchState(kind);
        else
            state = co_await models->state(kind);
        if (!self)
            co_return;
        // A query never reports a download in progress: keep the mirrored
        // progress of a running one instead of hiding it. Nor a failure: one
        // stays shown until the next try, not hidden by "not downloaded".
        const std::optional<ModelDownloadState> shown =
            batch ? m_host.batchDownloadState(kind) : m_host.downloadState(kind);
        // Only "not downloaded" yields to a shown failure. If the query finds the model ready,
        // that replaces the failure.
        const bool keepFailure = isFailed(shown) && state == ModelDownloadState::notDownloaded();
        // The flight is looked up after the query because a download may have begun while it was
        // pending. If the query then says "not downloaded" while the mirror shows 0.4, the 0.4
        // stays.
        if (batch && !m_batchFlights.contains(kind) && !keepFailure)
            m_host.setBatchDownloadState(kind, state);
        else if (!batch && !m_streamFlights.contains(kind) && !keepFailure)
            m_host.setDownloadState(kind, state);
        // Stays absent unless the queried state is ready, and storing an absent size removes the
        // old entry, so no size remains for a deleted model.
        std::optional<qint64> size;
        if (isReady(state) && batch)
            size = co_await models->batchDiskSize(kind);
        else if (isReady(state))
            size = co_await models->diskSize(kind);
        if (!self)
            co_return;
        if (batch)
            m_host.setBatchModelDiskSize(kind, size);
        else
            m_host.setModelDiskSize(kind, size);
    }
}

// The path is taken by value so that the coroutine owns it. An absent path or a null revealer
// makes this a no-op.
QCoro::Task<> ModelDownloadController::reveal(std::optional<QString> path)
{
    if (path && m_revealer)
        m_revealer->reveal(*path);
    co_return;
}

QCoro::Task<> ModelDownloadController::revealModel(ModelKind kind)
{
    QPointer self(this);
    const auto models = m_env->models;
    std::optional<QString> path = co_await models->location(kind);
    if (self)
        co_await reveal(path);
}

QCoro::Task<> ModelDownloadController::revealBatchModel(ModelKind kind)
{
    QPointer self(this);
    const auto models = m_env->models;
    std::optional<QString> path = co_await models->batchLocation(kind);
    if (self)
        co_await reveal(path);
}

QCoro::Task<> ModelDownloadController::downloadPolishModel()
{
    // Unlike the other downloads, a second request returns at once and does not wait for the
    // running one.
    if (m_polishFlight || isInProgress(m_host.polishModelState()))
        co_return;
    QPointer self(this);
    m_polishFlight = true;
    LifecycleHost *host = &m_host;
    auto mirror = ProgressMirror::create(this, [host](const ModelDownloadState &state) {
        host->setPolishModelState(state);
    });
    const auto env = m_env;
    co_await env->polishModels->download(mirror->handler());
    mirror->drain();
    if (!self)
        co_return;
    m_polishFlight = false;
    if (isReady(m_host.polishModelState()) && env->settings->polishEnabled()) {
        co_await env->enhancer->prewarmPolish();
        if (!self)
            co_return;
    }
    qint64 size = 0;
    // The state is read from the host again because it may have changed while the pre-warm was
    // suspended. Anything but ready gives a size of 0.
    if (isReady(m_host.polishModelState()))
        size = co_await env->polishModels->diskSize();
    if (self)
        m_host.setPolishModelDiskSize(size);
}

QCoro::Task<> ModelDownloadController::removePolishModel()
{
    QPointer self(this);
    const auto polish = m_env->polishModels;
    co_await polish->remove();
    // The manager is asked for the state after the removal, so the host shows what is really there
    // rather than an assumed result.
    const ModelDownloadState state = co_await polish->state();
    if (!self)
        co_return;
    m_host.setPolishModelState(state);
    m_host.setPolishModelDiskSize(0);
}

QCoro::Task<> ModelDownloadController::refreshPolishModelState()
{
    QPointer self(this);
    const auto polish = m_env->polishModels;
    const ModelDownloadState state = co_await polish->state();
    if (!self)
        co_return;
    // A running download keeps its mirrored progress. The size below is still updated, from the
    // queried state.
    if (!m_polishFlight)
        m_host.setPolishModelState(state);
    qint64 size = 0;
    if (isReady(state))
        size = co_await polish->diskSize();
    if (self)
        m_host.setPolishModelDiskSize(size);
}
