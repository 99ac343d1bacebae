// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Lifecycle/WarmupController.h"

#include "Core/AppEnvironment.h"
#include "Core/Contracts/ContractError.h"
#include "Core/Lifecycle/LifecycleHost.h"
#include "Core/Lifecycle/ModelDownloadController.h"
#include "Core/Logging/Log.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Settings/SettingsStore.h"
#include "Core/Support/FreedMemory.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Keeps the speech model loaded when it is wanted and lets it go when it is not. warmActiveModel()
// reads the model, language and latency from the settings, puts the queried download state on the
// host and passes on to warm(), which downloads if needed and then prepares the engine.
// switchModel() stores the choice and takes the same path. scheduleIdleUnload() starts a detached
// wait that ends in unloading. After a suspension the coroutines check that the controller still
// exists before using it, and a stop token tells a superseded run to keep quiet.
bool isReady(const std::optional<ModelDownloadState> &state)
{
    return state && state->kind == ModelDownloadState::Kind::ready;
}

// Paused is not counted: idleUnload() tests for it separately, while switchModel() goes ahead in
// that state.
bool isRecording(const DictationStatus &status)
{
    using K = DictationStatus::Kind;
    return status.kind == K::listening || status.kind == K::processing || status.kind == K::inserting;
}

} // namespace

WarmupController::WarmupController(std::shared_ptr<AppEnvironment> env, LifecycleHost &host,
                                   ModelDownloadController &downloads, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_env(std::move(env))
    , m_host(host)
    , m_downloads(downloads)
    , m_clock(clock)
{
}

WarmupController::~WarmupController() = default;

QCoro::Task<> WarmupController::warmActiveModel()
{
    // Renewing the slot supersedes the warm-up before this one, whose token then keeps it from
    // showing banners or clearing the warming flag.
    const std::stop_token stop = m_warm.renew();
    const SettingsStore &settings = *m_env->settings;
    Triple triple{settings.primaryModel(), std::nullopt, settings.defaultLatency()};
    // Only the multilingual model takes a language; for other models it stays empty.
    if (triple.model == ModelKind::multilingual)
        triple.language = settings.multilingualLanguage();

    QPointer self(this);
    const auto models = m_env->models;
    const ModelDownloadState state = co_await models->state(triple.model);
    if (!self)
        co_return;
    // The query never reports a running download; keep its progress shown so
    // that the download below joins it instead of starting a second one.
    if (!m_downloads.isDownloading(triple.model))
        m_host.setDownloadState(triple.model, state);
    m_host.setIsWarmingUp(true);
    co_await warm(self, triple, stop);
}

// Static, with the controller passed as a guarded pointer, because the coroutine can outlive the
// object and a plain `this` would then dangle.
QCoro::Task<> WarmupController::warm(QPointer<WarmupController> self, Triple triple, std::stop_token stop)
{
    if (!self)
        co_return;
    // A shared copy, so that the engine stays reachable during the wait even if the controller is
    // destroyed.
    const auto env = self->m_env;
    bool prepare = isReady(self->m_host.downloadState(triple.model));
    if (!prepare) {
        co_await self->m_downloads.downloadModel(triple.model, stop);
        if (!self)
            co_return;
        // The download's outcome is read back from the host, where its state is kept, rather than
        // from the awaited call.
        prepare = isReady(self->m_host.downloadState(triple.model));
        if (!prepare && !stop.stop_requested())
            self->showDownloadFailure(triple.model);
    }
    if (prepare) {
        // The error text is carried out of the handler so that one check of `self` covers success
        // and failure before the host is touched.
        std::optional<QString> failure;
        try {
            co_await env->engine->prepare(triple.model, triple.language, triple.latency);
        } catch (const std::exception &error) {
            failure = describeError(error);
        }
        if (!self)
            co_return;
        if (!failure) {
            self->m_host.setLoadedModel(triple.model);
            co_await self->m_downloads.refreshDownloadStates();
            if (!self)
                co_return;
        } else {
            Log::engine().error(u"Warm-up failed: "_s + *failure);
            if (!stop.stop_requested())
                self->m_host.setErrorBanner(
                    QCoreApplication::translate("Quenvo", "Couldn't load the %1 model: %2",
                                                "Error banner shown when an on-device model fails to load during "
                                                "warm-up. First arg is the model name, second is the underlying "
                                                "error description.")
                        .arg(displayName(triple.model), *failure));
        }
    }
    // A superseded run leaves the flag alone, since the newer warm-up is still using it.
    if (!stop.stop_requested())
        self->m_host.setIsWarmingUp(false);
}

void WarmupController::showDownloadFailure(ModelKind model)
{
    const std::optional<ModelDownloadState> state = m_host.downloadState(model);
    // The state's own message is used only for a failed download; a missing state or one of
    // another kind gets the general text.
    const QString detail = state && state->kind == ModelDownloadState::Kind::failed
        ? state->message
        : QCoreApplication::translate("Quenvo", "The download did not complete.",
                                      "Fallback detail when a model download ends in an unexpected state.");
    // Passing both texts in one arg() call replaces them in a single pass, so a "%1" or "%2"
    // inside the failure detail is left as it is.
    m_host.setErrorBanner(QCoreApplication::translate("Quenvo", "Couldn't download the %1 model: %2",
                                                      "Error banner shown when a model download fails before "
                                                      "warm-up. First arg is the model name, second is the failure "
                                                      "detail.")
                              .arg(displayName(model), detail));
}

QCoro::Task<> WarmupController::switchModel(ModelKind model)
{
    // Refused before anything is written, so the setting and the active model keep their values.
    if (isRecording(m_host.status())) {
        m_host.setErrorBanner(u"Can't switch models while recording."_s);
        co_return;
    }
    // Has to precede the warm-up, which reads the model from the settings.
    m_env->settings->setPrimaryModel(model);
    m_host.setActiveModel(model);
    co_await warmActiveModel();
}

Clock::Duration WarmupController::idleDelay(int minutes)
{
    // A setting of 0 or below gives one minute; 10 gives ten.
    return std::chrono::minutes(std::max(minutes, 1));
}

void WarmupController::scheduleIdleUnload()
{
    if (!m_env->settings->unloadWhenIdle())
        return;
    // The delay is read once, here; changing the setting later does not affect an unload that is
    // already pending.
    const std::stop_token stop = m_idleUnload.renew();
    Tasks::detach(idleUnload(QPointer(this), idleDelay(m_env->settings->idleUnloadMinutes()), stop),
                  u"Idle unload"_s);
}

QCoro::Task<> WarmupController::idleUnload(QPointer<WarmupController> self, Clock::Duration delay,
                                           std::stop_token stop)
{
    if (!self)
        co_return;
    co_await self->m_clock.sleep(delay, stop);
    // The wait can also end because of a stop request, so both conditions are checked before
    // unloading.
    if (!self || stop.stop_requested())
        co_return;
    // Resting (idle, or an error that lasts) lets the models go.
    const DictationStatus status = self->m_host.status();
    // The status is read after the delay, as a session may have begun or been paused in the
    // meantime.
    if (isRecording(status) || status.kind == DictationStatus::Kind::paused)
        co_return;
    // Held for the three unloads below, which run to the end even if the controller goes away
    // between them.
    const auto env = self->m_env;
    co_await env->engine->unload();
    co_await env->enhancer->unloadPolish();
    co_await env->vad->unload();
    // Comes after the unloads, since their memory is not free before then.
    FreedMemory::giveBack();
    if (!self)
        co_return;
    self->m_host.setLoadedModel(std::nullopt);
    Log::engine().info(u"Models unloaded after idle timeout"_s);
}

QCoro::Task<> WarmupController::prewarmPolishIfReady()
{
    if (!m_env->settings->polishEnabled() || m_host.polishModelState() != ModelDownloadState::ready())
        co_return;
    // Copied to a local so that the enhancer is not reached through the controller once the
    // coroutine has suspended.
    const auto enhancer = m_env->enhancer;
    co_await enhancer->prewarmPolish();
}
