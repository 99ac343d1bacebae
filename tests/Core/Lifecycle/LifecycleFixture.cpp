// SPDX-License-Identifier: GPL-3.0-or-later
#include "LifecycleFixture.h"

#include "Core/Mocks/MockAudioCaptureService.h"
#include "Core/Mocks/MockHistoryStore.h"
#include "Core/Mocks/MockInsertionService.h"
#include "Core/Mocks/MockPermissionsService.h"
#include "Core/Mocks/MockProfileService.h"
#include "Core/Mocks/MockUpdateService.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>
#include <QSettings>

using namespace Qt::StringLiterals;

// Implements the recording fakes and the world that joins them. Setters of RecordingHost store a
// value, and several also append to trail, so a test can check both the final state and the order
// of steps. GatedModelManager reports a first step and then suspends until open(), which exposes
// the middle of a download. LifecycleWorld puts the fakes into one AppEnvironment, while settle(),
// advance() and startTask() let a test drive coroutines by the Qt event loop and virtual time
// instead of real waiting.
void RecordingHost::setErrorBanner(const std::optional<QString> &message)
{
    banner = message;
    // Clearing the banner adds no entry, so the size of banners counts messages shown and not
    // calls.
    if (message)
        banners.append(*message);
}

std::optional<ModelDownloadState> RecordingHost::downloadState(ModelKind kind) const
{
    // value() alone would give a default-constructed state for an unknown kind; this check keeps
    // "not set yet" apart from it.
    if (!downloadStates.contains(kind))
        return std::nullopt;
    return downloadStates.value(kind);
}

void RecordingHost::setDownloadState(ModelKind kind, const ModelDownloadState &state)
{
    // Only the kind goes into the trail, so several progress reports for one model leave equal
    // entries; downloadHistory keeps the states themselves.
    trail.append(u"state "_s + rawValue(kind));
    downloadStates.insert(kind, state);
    downloadHistory.append(state);
}

void RecordingHost::setModelDiskSize(ModelKind kind, std::optional<qint64> bytes)
{
    // An empty value removes the entry, so contains() can tell "no size" from a size of 0.
    if (bytes)
        diskSizes.insert(kind, *bytes);
    else
        diskSizes.remove(kind);
}

std::optional<ModelDownloadState> RecordingHost::batchDownloadState(ModelKind kind) const
{
    if (!batchStates.contains(kind))
        return std::nullopt;
    return batchStates.value(kind);
}

void RecordingHost::setBatchDownloadState(ModelKind kind, const ModelDownloadState &state)
{
    // Unlike setDownloadState(), this leaves trail and downloadHistory alone, so batch downloads
    // do not mix with the streaming ones there.
    batchStates.insert(kind, state);
}

void RecordingHost::setBatchModelDiskSize(ModelKind kind, std::optional<qint64> bytes)
{
    if (bytes)
        batchDiskSizes.insert(kind, *bytes);
    else
        batchDiskSizes.remove(kind);
}

std::optional<PermissionStatus> RecordingHost::permissionStatus(PermissionKind kind) const
{
    if (!permissions.contains(kind))
        return std::nullopt;
    return permissions.value(kind);
}

void RecordingHost::setPermissionStatus(PermissionKind kind, PermissionStatus status)
{
    permissions.insert(kind, status);
    trail.append(u"permission "_s + rawValue(kind));
}

void RecordingHost::setMicDevices(const QList<MicDevice> &)
{
    trail.append(u"mics"_s);
}

void RecordingHost::openWindow(const QString &windowID, bool park)
{
    trail.append((park ? u"park "_s : u"open "_s) + windowID);
}

QCoro::Task<> RecordingHost::startDictation(std::optional<HotkeyPreset> preset)
{
    // Without a preset the entry is "start " with its trailing space.
    sessions.append(u"start "_s + (preset ? preset->name : QString()));
    co_return;
}

QCoro::Task<> RecordingHost::stopDictation()
{
    sessions.append(u"stop"_s);
    co_return;
}

QCoro::Task<> RecordingHost::cancelDictation()
{
    sessions.append(u"cancel"_s);
    co_return;
}

QCoro::Task<> PurgeRecordingHistory::purge(int days)
{
    purges.append(days);
    // The pointer is null until LifecycleWorld sets it, so the store also works on its own.
    if (trail)
        trail->append(u"purge"_s);
    co_return;
}

void RecordingHost::setPolishModelState(const ModelDownloadState &state)
{
    polishState = state;
    polishHistory.append(state);
}

void RecordingHost::setIsWarmingUp(bool value)
{
    // "warming" marks the start and "warm" the end. Values are not compared with the previous one,
    // so a repeated call is logged again.
    trail.append(value ? u"warming"_s : u"warm"_s);
    isWarmingUp = value;
    warmingUp.append(value);
}

// progress is a reference held across a suspension. That works because download() and repair() own
// the handler in their coroutine frames and await this call directly; started detached, it could
// outlive the handler.
QCoro::Task<> GatedModelManager::gatedSteps(ModelKind kind, const ProgressHandler &progress)
{
    // Works on a copy, because takeFirst() would otherwise shorten downloadSteps for later
    // downloads.
    auto steps = downloadSteps;
    if (gated && !steps.isEmpty()) {
        const ModelDownloadState first = steps.takeFirst();
        // Overwrites an earlier ready state before the first report, so a query made during the
        // wait finds the model missing.
        states.insert(kind, ModelDownloadState::notDownloaded());
        progress(first);
        co_await gate->next();
    }
    for (const ModelDownloadState &step : std::as_const(steps)) {
        // The state is stored before the report, so a handler that asks the manager at once
        // already sees ready.
        if (step == ModelDownloadState::ready())
            states.insert(kind, step);
        progress(step);
    }
}

QCoro::Task<> GatedModelManager::download(ModelKind kind, LatencyPreset latency, ProgressHandler progress)
{
    downloads.append(kind);
    latencies.append(latency);
    co_await gatedSteps(kind, progress);
}

QCoro::Task<> GatedModelManager::repair(ModelKind kind, ProgressHandler progress)
{
    repairs.append(kind);
    co_await gatedSteps(kind, progress);
}

QCoro::Task<> FakePolishModels::download(ProgressHandler progress)
{
    ++downloads;
    for (const ModelDownloadState &step : std::as_const(steps)) {
        // Set before the report, so that state() agrees with the step the handler is told about.
        // There is no gate, so the whole list is replayed without a pause.
        current = step;
        progress(step);
    }
    co_return;
}

QCoro::Task<> FakePolishModels::remove()
{
    ++removals;
    current = ModelDownloadState::notDownloaded();
    co_return;
}

// Members are initialised in the order the header declares them. dir and clock come first there
// because the settings path and the engine need them, and env follows the services passed to it.
LifecycleWorld::LifecycleWorld()
    : settings(std::make_shared<SettingsStore>(
          std::make_unique<QSettings>(dir.filePath(u"settings.ini"_s), QSettings::IniFormat)))
    , engine(std::make_shared<FakeTranscriptionEngine>(&clock))
    , enhancer(std::make_shared<FakeTextEnhancer>())
    , hotkeys(std::make_shared<FakeHotkeyService>())
    , audio(std::make_shared<FakeAudioCaptureService>())
    , permissions(std::make_shared<FakePermissionsService>())
    , history(std::make_shared<PurgeRecordingHistory>())
    , models(std::make_shared<GatedModelManager>())
    , polish(std::make_shared<FakePolishModels>())
    , env(std::make_shared<AppEnvironment>(settings, engine, audio,
                                           vad, enhancer,
                                           std::make_shared<MockInsertionService>(), hotkeys,
                                           history,
                                           std::make_shared<MockProfileService>(),
                                           permissions, models, polish,
                                           std::make_shared<MockUpdateService>()))
{
    // Purges go into the host's trail, so they can be ordered against permission and window steps.
    history->trail = &host.trail;
}

LifecycleWorld::~LifecycleWorld()
{
    // Runs calls that are still queued while the members exist; they are destroyed right after
    // this body.
    settle();
}

void LifecycleWorld::settle()
{
    // Work run in one pass can queue more, hence several passes. The number is fixed, so nothing
    // is waited for that is not due yet.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void LifecycleWorld::advance(Clock::Duration by, Clock::Duration step)
{
    // Lets coroutines that were just started reach their wait on the clock before time moves.
    settle();
    for (Clock::Duration done{0}; done < by; done += step) {
        // The last step is cut to what is left: by = 120 with step = 50 advances 50, 50 and 20.
        // step must be above zero, or done would not reach by.
        clock.advance(std::min(step, by - done));
        settle();
    }
}

std::shared_ptr<bool> startTask(QCoro::Task<> task)
{
    auto done = std::make_shared<bool>(false);
    // The task and flag are passed as parameters and not captured: parameters are moved into the
    // coroutine's frame, while captures would vanish with the temporary lambda at its first
    // suspension.
    Tasks::detach(
        [](QCoro::Task<> inner, std::shared_ptr<bool> flag) -> QCoro::Task<> {
            // If the inner task throws, the line after this one is skipped and the flag stays
            // false.
            co_await std::move(inner);
            *flag = true;
        }(std::move(task), done),
        u"test task"_s);
    return done;
}
