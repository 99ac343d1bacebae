// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Scripted stand-ins for the services the coordinator reaches. Each answers
// at once unless a test closes one of its gates, and records what it was
// asked, so a test can hold a session at any await and check the calls.

#include "Core/Contracts/AudioCaptureServiceProtocol.h"
#include "Core/Contracts/HistoryStoreProtocol.h"
#include "Core/Contracts/HotkeyServiceProtocol.h"
#include "Core/Contracts/InsertionServiceProtocol.h"
#include "Core/Contracts/ModelManagerProtocol.h"
#include "Core/Contracts/PermissionsServiceProtocol.h"
#include "Core/Contracts/PolishModelManaging.h"
#include "Core/Contracts/ProfileServiceProtocol.h"
#include "Core/Contracts/TextEnhancerProtocol.h"
#include "Core/Contracts/TranscriptionEngineProtocol.h"
#include "Core/Contracts/UpdateServiceProtocol.h"
#include "Core/Contracts/VADServiceProtocol.h"
#include "Core/Coordinator/DesktopActions.h"
#include "Core/SoundOutput.h"

#include <QList>
#include <QStringList>

#include <coroutine>
#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

/// A point where a fake's call waits while the test keeps it closed.
class Gate
{
public:
    // Affects only calls that arrive later; those already waiting stay until open().
    void close() { m_open = false; }
    /// Opens the gate and resumes every call waiting at it, in order.
    void open()
    {
        // Set before anyone resumes, so a call that comes back to this gate passes straight
        // through.
        m_open = true;
        // The list is emptied before the loop because a resumed call may close the gate and wait
        // again. It then joins a fresh list, for the next open(), instead of changing the one
        // being walked.
        for (auto handle : std::exchange(m_waiters, {}))
            handle.resume();
    }
    // Lets a test confirm that a call has really reached the gate before it acts.
    int waiting() const { return int(m_waiters.size()); }

    // With the gate open the caller goes on without suspending; otherwise its handle is queued.
    // The awaiter refers to the gate, which must therefore outlive the wait.
    struct Awaiter {
        Gate &gate;
        bool await_ready() const { return gate.m_open; }
        void await_suspend(std::coroutine_handle<> h) { gate.m_waiters.push_back(h); }
        void await_resume() const {}
    };
    Awaiter operator co_await() { return Awaiter{*this}; }

private:
    bool m_open = true;
    // The gate resumes these handles but never destroys them, so a waiting coroutine's frame must
    // still exist when open() runs.
    std::vector<std::coroutine_handle<>> m_waiters;
};

// Logs prepare, start, finish, cancel and unload by name in `calls`, and keeps the audio
// separately in `fed`. The readiness and language queries leave no trace.
class FakeEngine : public TranscriptionEngineProtocol
{
public:
    // The test pushes events here itself; no method of this fake produces any.
    BoundedStream<TranscriptionEvent>::Ptr stream = BoundedStream<TranscriptionEvent>::create(64);
    Gate prepareGate, finishGate, readyGate;
    bool ready = true;
    // Thrown once the matching gate lets the call through. They stay set, so later calls fail too
    // until the test resets them.
    std::optional<EngineError> prepareError, finishError;
    QString finalText = u"hello world"_s;
    std::optional<QString> detected;
    QList<AudioBuffer> fed;
    QStringList calls;

    BoundedStream<TranscriptionEvent>::Ptr events() override { return stream; }
    QCoro::Task<> prepare(ModelKind, std::optional<QString>, LatencyPreset) override
    {
        // Recorded before the gate, so a test can see that the call began while it is still held.
        calls << u"prepare"_s;
        co_await prepareGate;
        if (prepareError)
            throw *prepareError;
    }
    QCoro::Task<bool> isReady(ModelKind, LatencyPreset) override
    {
        co_await readyGate;
        // Read after the gate, so the test can change the answer while the query waits.
        co_return ready;
    }
    QCoro::Task<> startSession() override
    {
        calls << u"startSession"_s;
        co_return;
    }
    QCoro::Task<> feed(AudioBuffer buffer) override
    {
        fed.append(buffer);
        co_return;
    }
    QCoro::Task<QString> finishSession() override
    {
        calls << u"finishSession"_s;
        co_await finishGate;
        if (finishError)
            throw *finishError;
        co_return QString(finalText); // a copy: QCoro moves what co_return names
    }
    QCoro::Task<> cancelSession() override
    {
        // Does not touch finishGate: a finishSession held there stays held after a cancel.
        calls << u"cancelSession"_s;
        co_return;
    }
    QCoro::Task<> unload() override
    {
        calls << u"unload"_s;
        co_return;
    }
    // Builds a copy for the same reason as finishSession, so `detected` keeps its value for the
    // next query.
    QCoro::Task<std::optional<QString>> lastDetectedLanguage() override { co_return std::optional<QString>(detected); }
};

class FakeAudio : public AudioCaptureServiceProtocol
{
public:
    // Unbounded, unlike the other streams here, so a test can push a long run of buffers before
    // any is read.
    BoundedStream<AudioBuffer>::Ptr bufferStream = BoundedStream<AudioBuffer>::create(BoundedStream<AudioBuffer>::Unbounded);
    BoundedStream<AudioLevel>::Ptr levelStream = BoundedStream<AudioLevel>::create(4);
    BoundedStream<AudioCaptureError>::Ptr failureStream = BoundedStream<AudioCaptureError>::create(4);
    BoundedStream<QList<MicDevice>>::Ptr deviceStream = BoundedStream<QList<MicDevice>>::create(1);
    std::optional<AudioCaptureError> startError;
    int starts = 0, stops = 0;
    bool running = false;

    BoundedStream<AudioBuffer>::Ptr buffers() override { return bufferStream; }
    BoundedStream<AudioLevel>::Ptr levels() override { return levelStream; }
    BoundedStream<AudioCaptureError>::Ptr interruptions() override { return failureStream; }
    QList<MicDevice> availableDevices() override { return {}; }
    BoundedStream<QList<MicDevice>>::Ptr deviceLists() override { return deviceStream; }
    void setPreferredDevice(std::optional<QString>) override {}
    QCoro::Task<> start() override
    {
        // Counts attempts, so a start that fails with startError is included while `running` stays
        // as it was.
        ++starts;
        if (startError)
            throw *startError;
        running = true;
        co_return;
    }
    QCoro::Task<> stop() override
    {
        // Counts each call, even when nothing was running.
        ++stops;
        running = false;
        co_return;
    }
};

class FakeVad : public VADServiceProtocol
{
public:
    // What the test reports as the length of the pause; it does not depend on the audio passed to
    // process().
    double silence = 0;
    int prepares = 0, processed = 0, resets = 0;
    QCoro::Task<> prepare(double) override
    {
        ++prepares;
        co_return;
    }
    QCoro::Task<bool> process(AudioBuffer) override
    {
        ++processed;
        // The same answer for whatever audio comes in; only the number of buffers is noted.
        co_return false;
    }
    QCoro::Task<double> trailingSilenceSeconds() override { co_return silence; }
    QCoro::Task<> reset() override
    {
        ++resets;
        co_return;
    }
};

class FakeEnhancer : public TextEnhancerProtocol
{
public:
    // Returns the text unchanged unless a test puts in its own function, which may also throw to
    // make enhance() fail.
    std::function<QString(const QString &)> transform = [](const QString &t) { return t; };
    QList<EnhancementContext> contexts;
    QCoro::Task<QString> enhance(QString text, EnhancementContext context) override
    {
        contexts.append(context);
        co_return transform(text);
    }
    QCoro::Task<bool> isPolishAvailable() override { co_return true; }
    QCoro::Task<> prewarmPolish() override { co_return; }
    QCoro::Task<> unloadPolish() override { co_return; }
};

class FakeInsertion : public InsertionServiceProtocol
{
public:
    // A test replaces this to act as if the user had switched to another application.
    FrontmostApp front{u"org.example.Editor"_s, u"Editor"_s};
    InsertionOutcome outcome = InsertionOutcome::pastedViaClipboard();
    QStringList inserted;
    QList<InsertMode> modes;
    // Called inside insert(), after the text and mode are recorded and before the gate, so a test
    // can change things at that very moment.
    std::function<void()> onInsert;
    Gate gate; ///< where an insert waits, after it was recorded
    FrontmostApp frontmostApp() override { return front; }
    QCoro::Task<InsertionOutcome> insert(QString text, InsertMode mode) override
    {
        inserted << text;
        modes << mode;
        if (onInsert)
            onInsert();
        co_await gate;
        // Read after the gate, so the outcome can still be chosen while the insert is held.
        co_return InsertionOutcome(outcome);
    }
};

// The key handlers it is given are dropped, so no key press can come from here; only the
// availability handler is kept and called.
class FakeHotkeys : public HotkeyServiceProtocol
{
public:
    int clears = 0;
    PresetHandler onActivate() const override { return {}; }
    void setOnActivate(PresetHandler) override {}
    PresetHandler onDeactivate() const override { return {}; }
    void setOnDeactivate(PresetHandler) override {}
    CancelHandler onCancel() const override { return {}; }
    void setOnCancel(CancelHandler) override {}
    void updateBindings(QList<HotkeyPreset>, KeyCombo) override {}
    void start() override {}
    void stop() override {}
    void clearActiveState() override { ++clears; }
    bool isActive() const override { return true; }
    void beginRecording(RecordingHandler) override {}
    void endRecording() override {}
    QList<KeyCombo> unavailableCombos() const override { return taken; }
    void setOnAvailabilityChanged(AvailabilityHandler handler) override { availability = std::move(handler); }
    /// Another program takes (or lets go of) combinations.
    void setTaken(QList<KeyCombo> combos)
    {
        // The list changes before the handler runs, so a handler that asks unavailableCombos()
        // gets the new one.
        taken = std::move(combos);
        // Calling an empty std::function would throw, and a test may set combinations before a
        // handler exists.
        if (availability)
            availability();
    }
    QList<KeyCombo> taken;
    AvailabilityHandler availability;
};

// Only add() changes `entries`. Deleting and clearing do nothing, and a purge just notes the
// number of days it was asked for.
class FakeHistory : public HistoryStoreProtocol
{
public:
    QList<HistoryEntry> entries;
    QList<int> purges;
    QCoro::Task<> add(HistoryEntry entry) override
    {
        entries.append(entry);
        co_return;
    }
    QCoro::Task<QList<HistoryEntry>> all() override { co_return QList<HistoryEntry>(entries); }
    QCoro::Task<> deleteEntry(QUuid) override { co_return; }
    QCoro::Task<> clearAll() override { co_return; }
    QCoro::Task<> purge(int days) override
    {
        purges.append(days);
        co_return;
    }
    QString exportEntries(const QList<HistoryEntry> &, HistoryExportFormat) override { return {}; }
    void setProblemHandler(std::function<void(const QString &)> handler) override { problem = std::move(handler); }
    // Kept so that a test can report a storage problem by calling it.
    std::function<void(const QString &)> problem;
};

class FakeProfiles : public ProfileServiceProtocol
{
public:
    ResolvedDictationConfig config;
    QList<FrontmostApp> targets;
    ResolvedDictationConfig resolveConfig(const FrontmostApp &target, const std::optional<HotkeyPreset> &preset) override
    {
        targets.append(target);
        // Works on a copy, so the configuration set by the test stays as it was for the next call.
        ResolvedDictationConfig resolved = config;
        // The activation in `config` is always replaced: by the preset's when there is one,
        // otherwise by hold to talk. A test picks the mode through the preset.
        resolved.activation = preset ? preset->activation : HotkeyActivationMode::holdToTalk;
        return resolved;
    }
};

class FakePermissions : public PermissionsServiceProtocol
{
public:
    // Returned for any kind of permission, not just the microphone.
    PermissionStatus microphone = PermissionStatus::granted;
    // What a request ends with. It is not copied to `microphone`, so status() keeps its old value
    // unless the test changes that as well.
    PermissionStatus answer = PermissionStatus::granted;
    Gate requestGate;
    int requests = 0;
    PermissionStatus status(PermissionKind) override { return microphone; }
    QCoro::Task<PermissionStatus> request(PermissionKind) override
    {
        // Counted before the gate, so a request still waiting for its answer already shows.
        ++requests;
        co_await requestGate;
        co_return answer;
    }
    void openSystemSettings(PermissionKind) override {}
    void startMonitoring(ChangeHandler) override {}
    void stopMonitoring() override {}
    QString remedy(PermissionKind, PermissionStatus) const override { return remedyText; }
    QString remedyText;
};

class FakeModels : public ModelManagerProtocol
{
public:
    // Set by the test alone: download() reports through its handler and leaves this as it is.
    ModelDownloadState modelState = ModelDownloadState::ready();
    QList<ModelKind> downloads;
    /// Where a download ends, after half way; none stays half way.
    std::optional<ModelDownloadState> downloadEnd;
    QCoro::Task<ModelDownloadState> state(ModelKind) override { co_return ModelDownloadState(modelState); }
    QCoro::Task<std::optional<QString>> location(ModelKind) override { co_return std::nullopt; }
    QCoro::Task<> download(ModelKind kind, LatencyPreset, ProgressHandler progress) override
    {
        downloads.append(kind);
        // Called before download() returns, so the handler runs in the middle of the caller's own
        // call.
        progress(ModelDownloadState::downloading(0.5));
        // Without an end state the call still completes normally, with 0.5 as the last progress
        // reported.
        if (downloadEnd)
            progress(*downloadEnd);
        co_return;
    }
    QCoro::Task<> deleteModel(ModelKind) override { co_return; }
    QCoro::Task<> repair(ModelKind, ProgressHandler) override { co_return; }
    QCoro::Task<qint64> diskSize(ModelKind) override { co_return 0; }
    QCoro::Task<ModelDownloadState> batchState(ModelKind) override { co_return ModelDownloadState::notDownloaded(); }
    QCoro::Task<std::optional<QString>> batchLocation(ModelKind) override { co_return std::nullopt; }
    QCoro::Task<> downloadBatch(ModelKind, ProgressHandler) override { co_return; }
    QCoro::Task<> deleteBatch(ModelKind) override { co_return; }
    QCoro::Task<qint64> batchDiskSize(ModelKind) override { co_return 0; }
};

class FakePolishModels : public PolishModelManaging
{
public:
    // Starts as not downloaded, unlike FakeModels; download() and remove() neither change it nor
    // report progress.
    ModelDownloadState modelState = ModelDownloadState::notDownloaded();
    QCoro::Task<ModelDownloadState> state() override { co_return ModelDownloadState(modelState); }
    QCoro::Task<> download(ProgressHandler) override { co_return; }
    QCoro::Task<> remove() override { co_return; }
    QCoro::Task<qint64> diskSize() override { co_return 0; }
};

class FakeUpdates : public UpdateServiceProtocol
{
public:
    bool automaticUpdatesEnabled() const override { return false; }
    void setAutomaticUpdatesEnabled(bool) override {}
    bool hasReleaseFeed() const override { return false; }
    bool canCheckForUpdates() const override { return false; }
    void checkForUpdates() override {}
    QString currentVersionDisplay() const override { return {}; }
    void setResultHandler(std::function<void(const UpdateCheckResult &)> handler) override { finished = std::move(handler); }
    // Kept so that a test can deliver an update result by calling it.
    std::function<void(const UpdateCheckResult &)> finished;
};

class FakeDesktop : public DesktopActions
{
public:
    std::optional<QString> own = u"quenvo"_s;
    QStringList activated;
    QStringList clipboard;
    /// Runs when an application is activated (a test brings it to the front).
    std::function<void(const QString &)> onActivate;
    // When false, activate() still records the request but skips onActivate and returns false.
    bool running = true;
    /// Whether other applications can read what is written to the clipboard.
    bool clipboardReachable = true;
    std::optional<QString> ownAppIdentifier() const override { return own; }
    bool activate(const QString &bundleID) override
    {
        activated << bundleID;
        if (running && onActivate)
            onActivate(bundleID);
        return running;
    }
    bool writeClipboard(const QString &text) override
    {
        // Recorded even when the write is reported as unreachable, so a test can check both the
        // text and the reaction to the failure.
        clipboard << text;
        return clipboardReachable;
    }
};

/// Records which cue sounds were played.
class FakeSoundOutput : public SoundOutput
{
public:
    QList<QByteArray> played;
    // The first argument is dropped: sounds are told apart by their bytes alone, and stop() leaves
    // no record.
    void play(quint64, const QByteArray &wav) override { played.append(wav); }
    void stop(quint64) override {}
};
