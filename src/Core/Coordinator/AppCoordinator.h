// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/AudioBuffer.h"
#include "Core/Contracts/AudioCaptureError.h"
#include "Core/Contracts/EnhancementContext.h"
#include "Core/Models/InsertionOutcome.h"
#include "Core/Contracts/ResolvedDictationConfig.h"
#include "Core/Coordinator/SessionTask.h"
#include "Core/Coordinator/StageTimes.h"
#include "Core/Lifecycle/Bootstrapper.h"
#include "Core/Lifecycle/ModelDownloadController.h"
#include "Core/Lifecycle/ShortcutRecorder.h"
#include "Core/Lifecycle/WarmupController.h"
#include "Core/Models/AppSection.h"
#include "Core/Models/AudioLevel.h"
#include "Core/Models/DictationStatus.h"
#include "Core/Models/FrontmostApp.h"
#include "Core/Models/HotkeyPreset.h"
#include "Core/Models/InsertionOutcome.h"
#include "Core/Models/MicDevice.h"
#include "Core/Models/ModelDownloadState.h"
#include "Core/Models/ModelKind.h"
#include "Core/Models/PermissionKind.h"
#include "Core/Models/PermissionStatus.h"
#include "Core/Models/TranscriptionEvent.h"
#include "Core/Runtime/Clock.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppEnvironment;
class CoordinatorLifecycleHost;
class DesktopEvents;
class FileRevealer;
class OutsideClickMonitor;
struct UpdateCheckResult;
class DebugRecordingWriter;
class DesktopActions;
class FeedPump;
class HudVisibilityTimer;
class MicrophoneTest;
class StreamRouters;

/// The one object that holds the state of dictation for the whole
/// application and runs one session at a time, from the shortcut's
/// activation to the history entry: refusals and checks, capture, the queue
/// into the recogniser, partial text, stop, enhancement, refocus, insertion,
/// the cue sound and the history entry; cancel, pause and failure; the error
/// banner, window requests and the microphone test.
///
/// Every property notifies only when an assignment changes its value (an
/// equal assignment stores silently); a change to one entry of a map always
/// notifies. Separable work lives in helpers it owns (FeedPump,
/// StreamRouters, HudVisibilityTimer, MicrophoneTest, DebugRecordingWriter).
///
/// Main thread only. Tasks it starts hold it by QPointer and check both the
/// owner and the session token after every co_await.
class AppCoordinator : public QObject
{
    Q_OBJECT

public:
    using DownloadStates = QHash<ModelKind, ModelDownloadState>;
    using DiskSizes = QHash<ModelKind, qint64>;
    using PermissionStatuses = QHash<PermissionKind, PermissionStatus>;
    /// Opens or closes the window with the given identifier ("main", "onboarding").
    using WindowAction = std::function<void(const QString &)>;
    /// Tells whether a language code allows the local-model polish.
    using PolishLanguageRule = std::function<bool(const QString &)>;

private:
    /// The dictation state shown everywhere.
    Q_PROPERTY(DictationStatus status READ status NOTIFY statusChanged)
    /// Live text of the session; the inserted text afterwards.
    Q_PROPERTY(QString partialText READ partialText NOTIFY partialTextChanged)
    /// The last text handed to the insertion.
    Q_PROPERTY(QString lastFinalText READ lastFinalText NOTIFY lastFinalTextChanged)
    /// The input meter, from every captured buffer.
    Q_PROPERTY(AudioLevel audioLevel READ audioLevel NOTIFY audioLevelChanged)
    /// Seconds since the session started, in 100 ms steps.
    Q_PROPERTY(double elapsed READ elapsed NOTIFY elapsedChanged)
    /// The model of the current or next session.
    Q_PROPERTY(ModelKind activeModel READ activeModel NOTIFY activeModelChanged)
    /// The model the engine holds loaded, when known.
    Q_PROPERTY(std::optional<ModelKind> loadedModel READ loadedModel NOTIFY loadedModelChanged)
    /// The session's language code ("en-US", "auto" or a code).
    Q_PROPERTY(QString activeLanguageCode READ activeLanguageCode NOTIFY activeLanguageCodeChanged)
    /// The language the recogniser detected.
    Q_PROPERTY(std::optional<QString> detectedLanguage READ detectedLanguage NOTIFY detectedLanguageChanged)
    /// The heads-up display is shown.
    Q_PROPERTY(bool isHUDVisible READ isHUDVisible NOTIFY isHUDVisibleChanged)
    /// A model is being loaded.
    Q_PROPERTY(bool isWarmingUp READ isWarmingUp NOTIFY isWarmingUpChanged)
    /// The local-model polish runs on the session's text.
    Q_PROPERTY(bool isPolishing READ isPolishing NOTIFY isPolishingChanged)
    /// Dictation is paused: every start is refused.
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY isPausedChanged)
    /// The microphone test runs.
    Q_PROPERTY(bool isMicTesting READ isMicTesting NOTIFY isMicTestingChanged)
    /// State of each streaming model.
    Q_PROPERTY(DownloadStates downloadStates READ downloadStates NOTIFY downloadStatesChanged)
    /// Bytes of each streaming model on disk.
    Q_PROPERTY(DiskSizes modelDiskSizes READ modelDiskSizes NOTIFY modelDiskSizesChanged)
    /// State of each batch model of file transcription.
    Q_PROPERTY(DownloadStates batchDownloadStates READ batchDownloadStates NOTIFY batchDownloadStatesChanged)
    /// Bytes of each batch model on disk.
    Q_PROPERTY(DiskSizes batchModelDiskSizes READ batchModelDiskSizes NOTIFY batchModelDiskSizesChanged)
    /// State of the polish model.
    Q_PROPERTY(ModelDownloadState polishModelState READ polishModelState NOTIFY polishModelStateChanged)
    /// Bytes of the polish model on disk.
    Q_PROPERTY(qint64 polishModelDiskSize READ polishModelDiskSize NOTIFY polishModelDiskSizeChanged)
    /// The last known state of each permission.
    Q_PROPERTY(PermissionStatuses permissionStatuses READ permissionStatuses NOTIFY permissionStatusesChanged)
    /// The microphones; the Advanced page assigns a fresh list.
    Q_PROPERTY(QList<MicDevice> micDevices READ micDevices WRITE setMicDevices NOTIFY micDevicesChanged)
    /// The one message the main window shows; cleared 6 s after the newest one.
    Q_PROPERTY(std::optional<QString> errorBanner READ errorBanner WRITE setErrorBanner NOTIFY errorBannerChanged)
    /// The latest trouble with the stored history (it could not be opened,
    /// was found damaged and kept aside, a dictation could not be saved),
    /// kept for the history page; each one is also the history notice.
    Q_PROPERTY(std::optional<QString> historyProblem READ historyProblem NOTIFY historyProblemChanged)
    /// What keeps dictation from working for as long as it lasts (the
    /// microphone out of reach, a shortcut another program holds): while
    /// nothing else happens the status is an error with this text, so the
    /// status line, the tray and the home page say it until it is fixed.
    Q_PROPERTY(std::optional<QString> lastingProblem READ lastingProblem NOTIFY lastingProblemChanged)
    /// The sentence of the last update check the user asked for, or of an
    /// automatic one that found an update; empty before any.
    Q_PROPERTY(QString updateCheckMessage READ updateCheckMessage NOTIFY updateCheckMessageChanged)
    /// What the user should know about the desktop session (in a Wayland
    /// session, which applications shortcuts and pasting reach); stays until
    /// dismissed. None in an X11 session.
    Q_PROPERTY(std::optional<QString> sessionNotice READ sessionNotice NOTIFY sessionNoticeChanged)
    /// The page the main window shows.
    Q_PROPERTY(AppSection selectedSection READ selectedSection WRITE setSelectedSection NOTIFY selectedSectionChanged)
    /// Opens a window by identifier; registering one serves a parked request.
    Q_PROPERTY(WindowAction openWindowAction READ openWindowAction WRITE setOpenWindowAction NOTIFY openWindowActionChanged)
    /// Closes a window by identifier.
    Q_PROPERTY(WindowAction dismissWindowAction READ dismissWindowAction WRITE setDismissWindowAction NOTIFY dismissWindowActionChanged)
    /// The last application other than this one that became active.
    Q_PROPERTY(std::optional<FrontmostApp> lastExternalApp READ lastExternalApp NOTIFY lastExternalAppChanged)
    /// The identifier of the shortcut being recorded.
    Q_PROPERTY(std::optional<QString> hotkeyRecordingTarget READ hotkeyRecordingTarget NOTIFY hotkeyRecordingTargetChanged)
    /// The bound shortcut combinations another program holds, so that they
    /// start no dictation; follows the shortcut service (which tries them
    /// again from time to time). ShortcutHolder says who probably holds one.
    Q_PROPERTY(QList<KeyCombo> takenCombos READ takenCombos NOTIFY takenCombosChanged)
    /// A hint under the shortcut recorder.
    Q_PROPERTY(std::optional<QString> hotkeyRecordingHint READ hotkeyRecordingHint NOTIFY hotkeyRecordingHintChanged)
    /// Download progress of the settings' primary model: the fraction while
    /// downloading, 1 while compiling, none otherwise.
    Q_PROPERTY(std::optional<double> selectedModelDownloadProgress READ selectedModelDownloadProgress NOTIFY selectedModelDownloadProgressChanged)

public:
    /// How long a banner stays after its assignment.
    static constexpr Clock::Duration bannerLifetime{6000};
    /// Pause between the elapsed-time updates.
    static constexpr Clock::Duration elapsedTick{100};
    /// Buffers kept at most for a queued start (the newest win), as the
    /// feed queue keeps.
    static constexpr qsizetype maxEarlyBuffers = 900;
    /// At most one history purge per this many seconds from finished sessions.
    static constexpr qint64 purgeIntervalSeconds = 600;

    /// Takes the container (shared with the application) and the clock every
    /// wait uses. `desktop` refocuses the target and holds the clipboard of a
    /// failed insertion; without it neither happens. Starts nothing.
    AppCoordinator(std::shared_ptr<AppEnvironment> env, Clock &clock,
                   std::shared_ptr<DesktopActions> desktop = {}, QObject *parent = nullptr);
    ~AppCoordinator() override;

    /// The service container.
    const std::shared_ptr<AppEnvironment> &env() const { return m_env; }

    DictationStatus status() const { return m_status; }
    QString partialText() const { return m_partialText; }
    QString lastFinalText() const { return m_lastFinalText; }
    AudioLevel audioLevel() const { return m_audioLevel; }
    double elapsed() const { return m_elapsed; }
    ModelKind activeModel() const { return m_activeModel; }
    std::optional<ModelKind> loadedModel() const { return m_loadedModel; }
    QString activeLanguageCode() const { return m_activeLanguageCode; }
    std::optional<QString> detectedLanguage() const { return m_detectedLanguage; }
    bool isHUDVisible() const { return m_isHUDVisible; }
    bool isWarmingUp() const { return m_isWarmingUp; }
    bool isPolishing() const { return m_isPolishing; }
    bool isPaused() const { return m_isPaused; }
    bool isMicTesting() const { return m_isMicTesting; }
    DownloadStates downloadStates() const { return m_downloadStates; }
    DiskSizes modelDiskSizes() const { return m_modelDiskSizes; }
    DownloadStates batchDownloadStates() const { return m_batchDownloadStates; }
    DiskSizes batchModelDiskSizes() const { return m_batchModelDiskSizes; }
    ModelDownloadState polishModelState() const { return m_polishModelState; }
    qint64 polishModelDiskSize() const { return m_polishModelDiskSize; }
    PermissionStatuses permissionStatuses() const { return m_permissionStatuses; }
    QList<MicDevice> micDevices() const { return m_micDevices; }
    std::optional<QString> errorBanner() const { return m_errorBanner; }
    std::optional<QString> historyProblem() const { return m_historyProblem; }
    std::optional<QString> lastingProblem() const { return m_lastingProblem; }
    QString updateCheckMessage() const { return m_updateCheckMessage; }
    std::optional<QString> sessionNotice() const { return m_sessionNotice; }
    /// What the main window's banner shows: the newest error, else the
    /// history's trouble until dismissed (reported at start, before any
    /// window, it must still be seen), else the session notice.
    std::optional<QString> shownBanner() const;
    /// Dismisses what shownBanner() shows.
    void dismissShownBanner();
    AppSection selectedSection() const { return m_selectedSection; }
    WindowAction openWindowAction() const { return m_openWindowAction; }
    WindowAction dismissWindowAction() const { return m_dismissWindowAction; }
    std::optional<FrontmostApp> lastExternalApp() const { return m_lastExternalApp; }
    std::optional<QString> hotkeyRecordingTarget() const { return m_hotkeyRecordingTarget; }
    std::optional<QString> hotkeyRecordingHint() const { return m_hotkeyRecordingHint; }
    QList<KeyCombo> takenCombos() const { return m_takenCombos; }
    std::optional<double> selectedModelDownloadProgress() const;

    /// Assigns the microphone list (the Advanced page refreshes it).
    void setMicDevices(const QList<MicDevice> &devices);
    /// Shows `message` (none clears it); each message lives 6 s from its own
    /// assignment, the same text assigned again restarts the 6 s silently.
    void setErrorBanner(const std::optional<QString> &message);
    /// Shows `notice` about the session until dismissSessionNotice().
    void setSessionNotice(const std::optional<QString> &notice);
    /// Hides the session notice for the rest of this run.
    Q_INVOKABLE void dismissSessionNotice();
    void setSelectedSection(AppSection section);
    /// Registers the open-window action; a present one serves a parked request.
    void setOpenWindowAction(const WindowAction &action);
    void setDismissWindowAction(const WindowAction &action);
    /// Calls the open-window action with `windowID`. Without a registered
    /// action the request is dropped, or, with `parkWhenNoAction` (the
    /// onboarding request at launch), kept until an action is registered; a
    /// later parked request replaces an earlier one.
    void openWindow(const QString &windowID, bool parkWhenNoAction = false);

    /// While a text field of Quenvo's own waits for a dictation (the
    /// onboarding's practice field), a session started with Quenvo in front
    /// delivers into it instead of into the last other application.
    void setOwnFieldAwaitsText(bool waiting) { m_ownFieldAwaitsText = waiting; }
    bool ownFieldAwaitsText() const { return m_ownFieldAwaitsText; }

    /// The rule that lets the polish run for a language (the text enhancer's);
    /// without one the polish is never announced as running.
    void setPolishLanguageRule(PolishLanguageRule rule) { m_polishLanguageRule = std::move(rule); }
    PolishLanguageRule polishLanguageRule() const { return m_polishLanguageRule; }

    /// Starts the five routers over the services' streams; once per process.
    void startStreamRouters();

    /// Opens a session for `preset` (none: a hold-to-talk session with the
    /// defaults). Returns once the session is listening or was refused.
    /// While the previous session's text is being transcribed the start is
    /// queued, with the microphone already on, and runs as soon as that text
    /// goes to its delivery (a stop before then ends it once it has started;
    /// a cancel withdraws it); while text is being inserted a new session
    /// starts at once, and the deliveries keep their order.
    QCoro::Task<> startDictation(std::optional<HotkeyPreset> preset = std::nullopt);
    /// Ends a listening session and delivers its text.
    QCoro::Task<> stopDictation();
    /// Abandons a listening or warming-up session: nothing is inserted or kept.
    QCoro::Task<> cancelDictation();
    /// Pauses dictation (abandoning a running session) or resumes it.
    void togglePause();
    /// Starts capture for the microphone test.
    QCoro::Task<> startMicTest();
    /// Ends the microphone test.
    QCoro::Task<> stopMicTest();
    /// Delivers `text` again (a History entry) into the application the user
    /// last worked in: the frontmost one, or when that is Quenvo itself the
    /// last other application, brought to the front first as after a
    /// dictation. When no other application is known or it does not come to
    /// the front, the text is only copied, so that it never lands in Quenvo's
    /// own window. Returns the insertion's outcome.
    QCoro::Task<InsertionOutcome> reinsert(QString text);
    /// Starts fetching a streaming model unless a fetch of it runs, else
    /// waits for the running one; progress goes to `downloadStates`.
    QCoro::Task<> downloadModel(ModelKind kind) { return m_downloads->downloadModel(kind); }
    /// Why the files of a model (the batch model with `batch`) may not be
    /// deleted now: it downloads, compiles or warms up, or a dictation runs
    /// with it. None when deleting is allowed. Changes with `downloadStates`,
    /// `batchDownloadStates`, `isWarmingUp`, `status` and `activeModel`.
    std::optional<QString> deleteRefusal(ModelKind kind, bool batch = false) const;
    /// Deletes a streaming model's files (unloading the engine first when it
    /// holds that model), then re-reads the states. When refused, shows the
    /// reason as the banner and returns false.
    QCoro::Task<bool> deleteModel(ModelKind kind);
    /// Deletes a batch model's files, then re-reads the batch states; refused
    /// like deleteModel().
    QCoro::Task<bool> deleteBatchModel(ModelKind kind);

    // Start-up, models and shortcut recording, run by the lifecycle helpers.

    /// Gives the desktop services of start-up, reveal and shortcut
    /// recording (any may be null); call before bootstrap().
    void setLifecyclePlatform(std::shared_ptr<FileRevealer> revealer, std::shared_ptr<OutsideClickMonitor> clicks,
                              std::shared_ptr<DesktopEvents> desktop);
    /// The start-up sequence; once per process.
    QCoro::Task<> bootstrap() { return m_bootstrapper->bootstrap(); }
    /// Re-reads the permissions; installs the shortcuts when now possible.
    void refreshPermissions() { m_bootstrapper->refreshPermissions(); }
    /// Asks for one permission and stores the answer.
    QCoro::Task<> requestPermission(PermissionKind kind) { return m_bootstrapper->requestPermission(kind); }
    /// Installs the shortcut handlers and bindings and starts the key watch.
    void configureHotkeys() { m_bootstrapper->configureHotkeys(); }
    /// Marks onboarding done, closes its window and warms the model.
    void completeOnboarding() { m_bootstrapper->completeOnboarding(); }
    /// Brings the application to the front and opens the main window.
    void openMain() { m_bootstrapper->openMain(); }
    /// Downloads the primary model when needed and loads it.
    QCoro::Task<> warmActiveModel() { return m_warmup->warmActiveModel(); }
    /// Makes `model` the primary model and warms it; refused while recording.
    QCoro::Task<> switchModel(ModelKind model) { return m_warmup->switchModel(model); }
    /// Loads the polish model when polish is on and its model is ready.
    QCoro::Task<> prewarmPolishIfReady() { return m_warmup->prewarmPolishIfReady(); }
    /// Deletes and downloads a streaming model again.
    QCoro::Task<> repairModel(ModelKind kind) { return m_downloads->repairModel(kind); }
    /// Downloads a batch model (or waits for a running download of it).
    QCoro::Task<> downloadBatchModel(ModelKind kind) { return m_downloads->downloadBatchModel(kind); }
    /// Re-reads the streaming models' states and sizes.
    QCoro::Task<> refreshDownloadStates() { return m_downloads->refreshDownloadStates(); }
    /// Re-reads the batch models' states and sizes.
    QCoro::Task<> refreshBatchDownloadStates() { return m_downloads->refreshBatchDownloadStates(); }
    /// Shows a streaming model's folder in the file manager.
    QCoro::Task<> revealModel(ModelKind kind) { return m_downloads->revealModel(kind); }
    /// Shows a batch model's folder in the file manager.
    QCoro::Task<> revealBatchModel(ModelKind kind) { return m_downloads->revealBatchModel(kind); }
    /// Downloads the polish model unless a download of it runs.
    QCoro::Task<> downloadPolishModel() { return m_downloads->downloadPolishModel(); }
    /// Deletes the polish model.
    QCoro::Task<> removePolishModel() { return m_downloads->removePolishModel(); }
    /// Re-reads the polish model's state and size.
    QCoro::Task<> refreshPolishModelState() { return m_downloads->refreshPolishModelState(); }
    /// Records a shortcut for `target` (or stops when it already records for it).
    void beginHotkeyRecording(const QString &target, ShortcutRecorder::Commit onCommit)
    {
        m_recorder->begin(target, std::move(onCommit));
    }
    /// Ends a running shortcut recording without a commit.
    void endHotkeyRecording() { m_recorder->end(); }

Q_SIGNALS:
    void statusChanged();
    void partialTextChanged();
    void lastFinalTextChanged();
    void audioLevelChanged();
    void elapsedChanged();
    void activeModelChanged();
    void loadedModelChanged();
    void activeLanguageCodeChanged();
    void detectedLanguageChanged();
    void isHUDVisibleChanged();
    void isWarmingUpChanged();
    void isPolishingChanged();
    void isPausedChanged();
    void isMicTestingChanged();
    void downloadStatesChanged();
    void modelDiskSizesChanged();
    void batchDownloadStatesChanged();
    void batchModelDiskSizesChanged();
    void polishModelStateChanged();
    void polishModelDiskSizeChanged();
    void permissionStatusesChanged();
    void micDevicesChanged();
    void errorBannerChanged();
    void historyProblemChanged();
    void lastingProblemChanged();
    void updateCheckMessageChanged();
    void sessionNoticeChanged();
    /// shownBanner() may have changed.
    void shownBannerChanged();
    void selectedSectionChanged();
    void openWindowActionChanged();
    void dismissWindowActionChanged();
    void lastExternalAppChanged();
    void hotkeyRecordingTargetChanged();
    void hotkeyRecordingHintChanged();
    void takenCombosChanged();
    void selectedModelDownloadProgressChanged();

private:
    friend class StreamRouters;
    friend class CoordinatorLifecycleHost;

    /// Stores `value`; notifies through `changed` only when it differs.
    template<typename T>
    void assign(T &member, const T &value, void (AppCoordinator::*changed)());

    void showUpdateCheck(const UpdateCheckResult &result);
    void setStatus(const DictationStatus &status) { assign(m_status, status, &AppCoordinator::statusChanged); }
    void setPartialText(const QString &text) { assign(m_partialText, text, &AppCoordinator::partialTextChanged); }
    void setIsWarmingUp(bool value) { assign(m_isWarmingUp, value, &AppCoordinator::isWarmingUpChanged); }
    void setIsHUDVisible(bool value) { assign(m_isHUDVisible, value, &AppCoordinator::isHUDVisibleChanged); }
    void setIsPolishing(bool value) { assign(m_isPolishing, value, &AppCoordinator::isPolishingChanged); }
    void setIsPaused(bool value) { assign(m_isPaused, value, &AppCoordinator::isPausedChanged); }
    void setAudioLevel(const AudioLevel &level) { assign(m_audioLevel, level, &AppCoordinator::audioLevelChanged); }
    void setElapsed(double value) { assign(m_elapsed, value, &AppCoordinator::elapsedChanged); }
    void setDetectedLanguage(const std::optional<QString> &code);
    /// One entry of a map: always notifies.
    void setDownloadState(ModelKind kind, const ModelDownloadState &state);
    void setPermissionStatus(PermissionKind kind, PermissionStatus status);

    bool isBusy() const;
    void refreshLastingProblem();
    /// Idle, or the lasting problem while there is one.
    DictationStatus restingStatus() const;
    bool sessionIs(quint64 session) const { return m_session == session; }
    FrontmostApp resolveTarget() const;
    bool isOwnWindow(const FrontmostApp &app) const;
    void applyConfig(const ResolvedDictationConfig &config);
    QCoro::Task<bool> checkMicrophone();
    QCoro::Task<bool> checkModel(ModelKind model);
    void resetSessionState();
    void startElapsedTimer();
    void startPrepareTask(ResolvedDictationConfig config, quint64 session);
    static QCoro::Task<> prepare(QPointer<AppCoordinator> self, ResolvedDictationConfig config, quint64 session,
                                 std::stop_token stop);

    QCoro::Task<> finishSession(quint64 session);
    /// Closes a step of the ending session's timing.
    void markStage(quint64 session, const QString &stage);
    /// What a delivery needs of its session, taken when the text is handed
    /// over: the next session may start while this text is still on its way.
    struct Delivery {
        QString text;
        ResolvedDictationConfig config;
        std::optional<FrontmostApp> target;
        QString language;
        double durationSeconds = 0;
        std::optional<QString> audioFileName;
        quint64 session = 0;
        std::optional<StageTimes> times;
        /// Quenvo's own window was in front and nothing of its own waits for
        /// text: the text goes to the clipboard only, for the user to paste.
        bool clipboardOnly = false;
    };
    QCoro::Task<> deliver(QString text, ResolvedDictationConfig config, quint64 session);
    QCoro::Task<> runDelivery(Delivery delivery, SessionTask::Ptr previous);
    void reportInsertion(const Delivery &delivery, const InsertionOutcome &outcome);
    void reportFinishFailure(const QString &description);
    EnhancementContext makeEnhancementContext(const ResolvedDictationConfig &config, const QString &language) const;
    QString sessionLanguage() const;
    QCoro::Task<> refocusTargetApp(std::optional<FrontmostApp> target);
    /// Activates `bundleID` unless it is in front already and waits (up to 12
    /// looks 50 ms apart, then 60 ms) for it to come up; true once it is in front.
    QCoro::Task<bool> bringToFront(QString bundleID);
    QCoro::Task<> recordHistory(Delivery delivery);
    void releasePendingStart();
    void startEarlyCapture();
    void adoptEarlyCapture();
    void stopEarlyCapture();
    void playCue(bool completion) const;

    void fail(const QString &message);
    QCoro::Task<bool> deleteFiles(ModelKind kind, bool batch);
    QCoro::Task<> failTeardown(SessionTask::Ptr prepare, quint64 session);
    void finishIdle();
    void teardownCapture();
    void scheduleIdleUnload();

    // Stream routers' handlers.
    void handleEngineEvent(const TranscriptionEvent &event);
    QCoro::Task<> routeCapturedBuffer(AudioBuffer buffer);
    QCoro::Task<> handleCaptureFailure(AudioCaptureError error);
    QCoro::Task<> autoStopCheck(const AudioBuffer &buffer);

    void writeDebugAudio(const AudioBuffer &buffer);
    std::optional<QString> finishDebugAudio();
    void discardDebugAudio();

    const std::shared_ptr<AppEnvironment> m_env;
    Clock &m_clock;
    const std::shared_ptr<DesktopActions> m_desktop;
    PolishLanguageRule m_polishLanguageRule;

    // Observable state.
    DictationStatus m_status = DictationStatus::idle();
    QString m_partialText;
    QString m_lastFinalText;
    AudioLevel m_audioLevel;
    double m_elapsed = 0;
    ModelKind m_activeModel = ModelKind::english;
    std::optional<ModelKind> m_loadedModel;
    QString m_activeLanguageCode;
    std::optional<QString> m_detectedLanguage;
    bool m_isHUDVisible = false;
    bool m_isWarmingUp = false;
    bool m_isPolishing = false;
    bool m_isPaused = false;
    bool m_isMicTesting = false;
    DownloadStates m_downloadStates;
    DiskSizes m_modelDiskSizes;
    DownloadStates m_batchDownloadStates;
    DiskSizes m_batchModelDiskSizes;
    ModelDownloadState m_polishModelState = ModelDownloadState::notDownloaded();
    qint64 m_polishModelDiskSize = 0;
    PermissionStatuses m_permissionStatuses;
    QList<MicDevice> m_micDevices;
    std::optional<QString> m_errorBanner;
    quint64 m_errorBannerToken = 0;
    ClockTimer m_bannerClear;
    std::optional<QString> m_sessionNotice;
    std::optional<QString> m_historyNotice;
    AppSection m_selectedSection = AppSection::dictate;
    WindowAction m_openWindowAction;
    WindowAction m_dismissWindowAction;
    std::optional<QString> m_pendingWindowID;
    std::optional<FrontmostApp> m_lastExternalApp;
    bool m_ownFieldAwaitsText = false;
    std::optional<QString> m_historyProblem;
    std::optional<QString> m_lastingProblem;
    QString m_updateCheckMessage;
    std::optional<QString> m_hotkeyRecordingTarget;
    std::optional<QString> m_hotkeyRecordingHint;
    QList<KeyCombo> m_takenCombos;

    // Session bookkeeping.
    /// Counts the sessions started; a task of an earlier session sees it move on.
    quint64 m_session = 0;
    /// The steps of the session's end so far, from its stop.
    std::optional<StageTimes> m_stopTimes;
    bool m_isStarting = false;
    /// A start that came while the previous session was being transcribed;
    /// it runs as soon as that text is handed to its delivery.
    std::optional<std::optional<HotkeyPreset>> m_pendingStart;
    /// The queued start's shortcut was released: stop once it has started.
    bool m_stopWhenStarted = false;
    /// The microphone runs for a queued start, whose buffers wait here.
    bool m_earlyCapture = false;
    QList<AudioBuffer> m_earlyBuffers;
    /// The newest delivery: deliveries run one after the other, in order.
    SessionTask::Ptr m_delivery;
    bool m_prepareFailed = false;
    SessionTask::Ptr m_prepareTask;
    ClockTimer m_elapsedTimer;
    std::optional<QDateTime> m_sessionStart;
    std::unique_ptr<DebugRecordingWriter> m_sessionAudioFile;
    std::optional<QString> m_sessionAudioName;
    std::optional<ResolvedDictationConfig> m_activeConfig;
    std::optional<FrontmostApp> m_activeTargetApp;
    /// The session's text has no application to go to (see Delivery).
    bool m_targetIsOwnWindow = false;
    std::optional<QDateTime> m_lastRetentionPurge;

    // Helpers the coordinator owns.
    FeedPump *m_feed;
    std::unique_ptr<StreamRouters> m_routers;
    std::unique_ptr<HudVisibilityTimer> m_hudTimer;
    std::unique_ptr<MicrophoneTest> m_micTest;
    std::unique_ptr<CoordinatorLifecycleHost> m_lifecycleHost;
    ModelDownloadController *m_downloads;
    WarmupController *m_warmup;
    ShortcutRecorder *m_recorder;
    Bootstrapper *m_bootstrapper;
};

template<typename T>
void AppCoordinator::assign(T &member, const T &value, void (AppCoordinator::*changed)())
{
    const bool same = member == value;
    member = value;
    if (!same)
        Q_EMIT(this->*changed)();
}
