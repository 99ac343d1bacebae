// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/AppEnvironment.h"
#include "Core/Lifecycle/DesktopEvents.h"
#include "Core/Lifecycle/FileRevealer.h"
#include "Core/Lifecycle/LifecycleHost.h"
#include "Core/Lifecycle/OutsideClickMonitor.h"
#include "Core/Runtime/BoundedStream.h"
#include "Core/Mocks/MockHistoryStore.h"
#include "Core/Runtime/VirtualClock.h"
#include "Support/FakeAudioCaptureService.h"
#include "Support/FakeHotkeyService.h"
#include "Support/FakeModelManager.h"
#include "Support/FakePermissionsService.h"
#include "Support/FakeTextEnhancer.h"
#include "Support/FakeTranscriptionEngine.h"
#include "Support/FakeVADService.h"
#include "Support/LogCapture.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Declares the fakes and the world that the lifecycle tests share. Code under test writes to
// RecordingHost through the LifecycleHost interface, and the tests read its public fields; the
// other fakes likewise keep counters, lists and handlers that a test can inspect or call by hand.
// To look inside a download, a test sets gated, starts the work with startTask(), settles, checks
// the state, then calls open() and settles again. One LifecycleWorld is built per test, so no
// recorded state carries over.
class SettingsStore;

/// The coordinator's state as plain fields, with every assignment logged.
class RecordingHost : public LifecycleHost
{
public:
    DictationStatus status() const override { return statusValue; }
    void setErrorBanner(const std::optional<QString> &message) override;
    std::optional<ModelDownloadState> downloadState(ModelKind kind) const override;
    void setDownloadState(ModelKind kind, const ModelDownloadState &state) override;
    void setModelDiskSize(ModelKind kind, std::optional<qint64> bytes) override;
    std::optional<ModelDownloadState> batchDownloadState(ModelKind kind) const override;
    void setBatchDownloadState(ModelKind kind, const ModelDownloadState &state) override;
    void setBatchModelDiskSize(ModelKind kind, std::optional<qint64> bytes) override;
    ModelDownloadState polishModelState() const override { return polishState; }
    void setPolishModelState(const ModelDownloadState &state) override;
    void setPolishModelDiskSize(qint64 bytes) override { polishDiskSize = bytes; }
    void setIsWarmingUp(bool value) override;
    // Plain assignments like this one leave no entry in trail, so a test can check their final
    // value but not their place among the steps.
    void setLoadedModel(std::optional<ModelKind> model) override { loadedModel = model; }
    void setActiveModel(ModelKind model) override { activeModel = model; }
    void setHotkeyRecordingTarget(const std::optional<QString> &target) override { recordingTarget = target; }
    std::optional<QString> hotkeyRecordingTarget() const override { return recordingTarget; }
    void setHotkeyRecordingHint(const std::optional<QString> &hint) override { recordingHint = hint; }
    std::optional<PermissionStatus> permissionStatus(PermissionKind kind) const override;
    void setPermissionStatus(PermissionKind kind, PermissionStatus status) override;
    void setMicDevices(const QList<MicDevice> &devices) override;
    void setLastExternalApp(const FrontmostApp &app) override { lastExternalApp = app; }
    void openWindow(const QString &windowID, bool park) override;
    void dismissWindow(const QString &windowID) override { trail.append(QStringLiteral("dismiss ") + windowID); }
    void startStreamRouters() override { trail.append(QStringLiteral("routers")); }
    QCoro::Task<> startDictation(std::optional<HotkeyPreset> preset) override;
    QCoro::Task<> stopDictation() override;
    QCoro::Task<> cancelDictation() override;

    /// The start-up steps seen, in order: "routers", "permission <kind>",
    /// "mics", "state <kind>", "warming", "open <id>", "park <id>", ….
    QStringList trail;
    // A kind without an entry has not been reported yet; permissionStatus() returns nullopt for
    // it.
    QHash<PermissionKind, PermissionStatus> permissions;
    std::optional<FrontmostApp> lastExternalApp;
    /// The session operations called, with the preset's name.
    QStringList sessions;

    // Returned by status(). Nothing in this class changes it, so a test assigns it to put the host
    // into another dictation state.
    DictationStatus statusValue = DictationStatus::idle();
    // Every message shown, in order, while banner holds the current one or nothing.
    QStringList banners;
    std::optional<QString> banner;
    QHash<ModelKind, ModelDownloadState> downloadStates, batchStates;
    QHash<ModelKind, qint64> diskSizes, batchDiskSizes;
    /// Every streaming state stored, in order.
    QList<ModelDownloadState> downloadHistory;
    ModelDownloadState polishState;
    QList<ModelDownloadState> polishHistory;
    // No real size is negative, so -1 means that setPolishModelDiskSize() was not called, as
    // opposed to a stored 0.
    qint64 polishDiskSize = -1;
    // The values passed to setIsWarmingUp() in order; isWarmingUp keeps just the last.
    QList<bool> warmingUp;
    bool isWarmingUp = false;
    std::optional<ModelKind> loadedModel;
    ModelKind activeModel = ModelKind::english;
    std::optional<QString> recordingTarget;
    // Starts with a text so that a test can prove the hint was cleared; starting from nothing, a
    // forgotten clear would go unseen.
    std::optional<QString> recordingHint = QStringLiteral("stale");
};

/// A model manager whose downloads (streaming, batch) report their first
/// step and then wait until the test opens the gate.
class GatedModelManager : public FakeModelManager
{
public:
    QCoro::Task<> download(ModelKind kind, LatencyPreset latency, ProgressHandler progress) override;
    QCoro::Task<> repair(ModelKind kind, ProgressHandler progress) override;
    /// Lets the waiting downloads finish.
    void open() { gate->push(true); }
    // Off by default, in which case the steps are replayed without a wait. It is read once as a
    // download begins, so it must be set before that; changing it later does not release a waiting
    // download.
    bool gated = false;
    QList<LatencyPreset> latencies;
    // download() and repair() wait on this same gate, and open() pushes a single value into it.
    BoundedStream<bool>::Ptr gate = BoundedStream<bool>::create(BoundedStream<bool>::Unbounded);

private:
    QCoro::Task<> gatedSteps(ModelKind kind, const ProgressHandler &progress);
};

/// A polish-model manager with a scripted state and download.
class FakePolishModels : public PolishModelManaging
{
public:
    QCoro::Task<ModelDownloadState> state() override { co_return current; }
    QCoro::Task<> download(ProgressHandler progress) override;
    QCoro::Task<> remove() override;
    // The size follows current, so download() and remove() change it without further set-up: 4000
    // when ready, otherwise 0.
    QCoro::Task<qint64> diskSize() override { co_return current == ModelDownloadState::ready() ? 4000 : 0; }
    ModelDownloadState current;
    // Replayed by download(), after which current holds the last step. A test that needs another
    // outcome replaces the list, and an empty one leaves current as it was.
    QList<ModelDownloadState> steps{ModelDownloadState::downloading(0.5), ModelDownloadState::ready()};
    int downloads = 0;
    int removals = 0;
};

// Notes the requested paths in order and does nothing else with them.
class FakeRevealer : public FileRevealer
{
public:
    void reveal(const QString &path) override { revealed.append(path); }
    QStringList revealed;
};

class FakeClickMonitor : public OutsideClickMonitor
{
public:
    // this-> is needed because the parameter hides the member of the same name. A second start()
    // replaces the handler and is counted as well.
    void start(std::function<void()> handler) override { this->handler = std::move(handler); ++starts; }
    void stop() override { handler = {}; }
    void click()
    {
        // The handler may call stop(), which empties the member; the copy keeps the function alive
        // until it returns. Without a handler a click does nothing.
        if (auto copy = handler)
            copy();
    }
    std::function<void()> handler;
    int starts = 0;
};

/// A history store that notes its purges.
class PurgeRecordingHistory : public MockHistoryStore
{
public:
    QCoro::Task<> purge(int days) override;
    QList<int> purges;
    // Not owned. When null, a purge is noted in purges alone.
    QStringList *trail = nullptr;
};

// Keeps the handlers it is given, so a test plays an activation by calling activated or
// ownActivated itself. Both are empty until the matching watch function has been called.
class FakeDesktopEvents : public DesktopEvents
{
public:
    std::optional<QString> ownAppIdentifier() const override { return own; }
    void watchActivations(std::function<void(const FrontmostApp &)> handler) override { activated = handler; }
    void watchOwnActivation(std::function<void()> handler) override { ownActivated = handler; }
    void activateSelf() override { ++selfActivations; }
    // An activation that carries this identifier is the application's own and must not be
    // remembered as an external one.
    std::optional<QString> own = QStringLiteral("quenvo");
    std::function<void(const FrontmostApp &)> activated;
    std::function<void()> ownActivated;
    int selfActivations = 0;
};

/// The lifecycle's collaborators: fakes on a virtual clock, a private
/// settings file.
struct LifecycleWorld
{
    LifecycleWorld();
    ~LifecycleWorld();

    /// Lets queued calls (progress reports, stream wake-ups) run.
    static void settle();
    /// Moves virtual time in steps of `step`, settling after each.
    void advance(Clock::Duration by, Clock::Duration step = Clock::Duration{50});

    // Declared first and so destroyed last: QTemporaryDir deletes its directory on destruction,
    // and the settings file inside it is in use until the settings are gone.
    QTemporaryDir dir;
    // The engine is given a pointer to this clock, so the clock has to be declared before it.
    VirtualClock clock;
    std::shared_ptr<SettingsStore> settings;
    std::shared_ptr<FakeTranscriptionEngine> engine;
    std::shared_ptr<FakeTextEnhancer> enhancer;
    std::shared_ptr<FakeVADService> vad = std::make_shared<FakeVADService>();
    std::shared_ptr<FakeHotkeyService> hotkeys;
    std::shared_ptr<FakeAudioCaptureService> audio;
    std::shared_ptr<FakePermissionsService> permissions;
    std::shared_ptr<PurgeRecordingHistory> history;
    std::shared_ptr<GatedModelManager> models;
    std::shared_ptr<FakePolishModels> polish;
    // Declared after the services because its constructor takes them. Tests reach the same objects
    // through the members above, so a change made there is seen by the code under test.
    std::shared_ptr<AppEnvironment> env;
    RecordingHost host;
};

/// Runs a task on its own; the flag turns true when it has ended.
std::shared_ptr<bool> startTask(QCoro::Task<> task);
