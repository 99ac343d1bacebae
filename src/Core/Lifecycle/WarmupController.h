// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/LatencyPreset.h"
#include "Core/Models/ModelKind.h"
#include "Core/Runtime/Clock.h"
#include "Core/Runtime/TaskSlot.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <stop_token>

class AppEnvironment;
class LifecycleHost;
class ModelDownloadController;

/// Loads the chosen speech model ahead of the first dictation (the warm-up),
/// switches models, unloads the models after a stretch without dictation and
/// pre-warms the polish model.
///
/// One warm-up at a time: a later call supersedes the earlier one, which
/// still finishes its steps but shows no banner and leaves `isWarmingUp` to
/// the newer one. One idle unload is pending at a time.
///
/// Main thread only. The host and the download controller must outlive it.
class WarmupController : public QObject
{
    Q_OBJECT

public:
    WarmupController(std::shared_ptr<AppEnvironment> env, LifecycleHost &host, ModelDownloadController &downloads,
                     Clock &clock, QObject *parent = nullptr);
    ~WarmupController() override;

    /// Downloads the primary model when needed and prepares it in the engine.
    /// Returns when the warm-up it started has ended; never throws.
    QCoro::Task<> warmActiveModel();
    /// Makes `model` the primary model and warms it; refused with a banner
    /// while a session is listening, processing or inserting.
    QCoro::Task<> switchModel(ModelKind model);
    /// After the configured idle time (at least a minute), unloads the speech
    /// and polish models when the status is then idle. Does nothing when
    /// unloading is switched off; replaces a pending unload.
    void scheduleIdleUnload();
    /// Drops the pending idle unload (a session starts).
    void cancelIdleUnload() { m_idleUnload.cancel(); }
    /// Loads the polish model when polish is on and its model is ready.
    QCoro::Task<> prewarmPolishIfReady();

    /// The idle delay for a setting of `minutes`: at least one minute.
    static Clock::Duration idleDelay(int minutes);

private:
    struct Triple {
        ModelKind model;
        std::optional<QString> language;
        LatencyPreset latency;
    };

    static QCoro::Task<> warm(QPointer<WarmupController> self, Triple triple, std::stop_token stop);
    static QCoro::Task<> idleUnload(QPointer<WarmupController> self, Clock::Duration delay, std::stop_token stop);
    void showDownloadFailure(ModelKind model);

    const std::shared_ptr<AppEnvironment> m_env;
    LifecycleHost &m_host;
    ModelDownloadController &m_downloads;
    Clock &m_clock;
    TaskSlot m_warm;
    TaskSlot m_idleUnload;
};
