// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/AppCoordinator.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/CoordinatorLifecycleHost.h"
#include "Core/Coordinator/DebugRecordingWriter.h"
#include "Core/Coordinator/DesktopActions.h"
#include "Core/Coordinator/FeedPump.h"
#include "Core/Coordinator/HudVisibilityTimer.h"
#include "Core/Coordinator/LastingProblem.h"
#include "Core/Coordinator/MicrophoneTest.h"
#include "Core/Coordinator/StreamRouters.h"
#include "Core/CueSound.h"
#include "Core/DebugAudioStore.h"
#include "Core/Logging/Log.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Settings/SettingsStore.h"
#include "Core/SoundEffects.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The texts of this file; a class, so that lupdate finds them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Quenvo)
};

} // namespace

// Wires the session logic to the services and creates the helpers that call back into this object
// through m_lifecycleHost. Members initialise in the order the class declares them, so
// m_lifecycleHost, m_downloads and m_warmup must be declared ahead of the helpers whose arguments
// dereference them.
AppCoordinator::AppCoordinator(std::shared_ptr<AppEnvironment> env, Clock &clock,
                               std::shared_ptr<DesktopActions> desktop, QObject *parent)
    : QObject(parent)
    , m_env(std::move(env))
    , m_clock(clock)
    , m_desktop(std::move(desktop))
    , m_activeLanguageCode(u"en-US"_s)
    , m_feed(new FeedPump(m_env->engine, this))
    , m_routers(std::make_unique<StreamRouters>(this))
    , m_hudTimer(std::make_unique<HudVisibilityTimer>(clock, this))
    , m_micTest(std::make_unique<MicrophoneTest>(m_env->permissions, m_env->audio))
    , m_lifecycleHost(std::make_unique<CoordinatorLifecycleHost>(*this))
    , m_downloads(new ModelDownloadController(m_env, *m_lifecycleHost, clock, nullptr, this))
    , m_warmup(new WarmupController(m_env, *m_lifecycleHost, *m_downloads, clock, this))
    , m_recorder(new ShortcutRecorder(m_env->hotkeys, *m_lifecycleHost, clock, nullptr, this))
    , m_bootstrapper(new Bootstrapper(m_env, *m_lifecycleHost, *m_downloads, *m_warmup, nullptr, this))
{
    // Until the first session the active model is simply the primary one from the settings;
    // applyConfig() replaces it with the model resolved for each session.
    assign(m_activeModel, m_env->settings->primaryModel(), &AppCoordinator::activeModelChanged);
    // shownBanner() is worked out from several sources, so a change of the error banner or the
    // session notice has to be announced as a change of the shown banner too. The history notice
    // emits that signal directly.
    connect(this, &AppCoordinator::errorBannerChanged, this, &AppCoordinator::shownBannerChanged);
    connect(this, &AppCoordinator::sessionNoticeChanged, this, &AppCoordinator::shownBannerChanged);
    // The progress is looked up under the primary model, so picking another model changes the
    // result even when no download state has changed.
    connect(m_env->settings.get(), &SettingsStore::primaryModelChanged, this,
            &AppCoordinator::selectedModelDownloadProgressChanged);
    connect(m_env->settings.get(), &SettingsStore::primaryModelChanged, this, &AppCoordinator::refreshLastingProblem);
    // The handler holds a QPointer because the history service is shared and may outlive this
    // object. The problem is stored twice: dismissing the banner clears m_historyNotice, while
    // m_historyProblem keeps the fact.
    m_env->history->setProblemHandler([self = QPointer(this)](const QString &problem) {
        if (!self)
            return;
        self->assign(self->m_historyProblem, std::optional(problem), &AppCoordinator::historyProblemChanged);
        self->assign(self->m_historyNotice, std::optional(problem), &AppCoordinator::shownBannerChanged);
    });
    m_env->updates->setResultHandler([self = QPointer(this)](const UpdateCheckResult &result) {
        if (self)
            self->showUpdateCheck(result);
    });
    m_env->hotkeys->setOnAvailabilityChanged([self = QPointer(this)] {
        if (!self)
            return;
        self->assign(self->m_takenCombos, self->m_env->hotkeys->unavailableCombos(),
                     &AppCoordinator::takenCombosChanged);
        self->refreshLastingProblem();
    });
}

// Rebuilds the one lasting problem from three facts: the microphone's state, a failed install of
// the primary model and the taken shortcuts. It has to run whenever one of them changes. The
// status follows only while nothing else owns it.
void AppCoordinator::refreshLastingProblem()
{
    // A permission nobody has reported yet counts as notDetermined.
    const PermissionStatus microphone = m_permissionStatuses.value(PermissionKind::microphone,
                                                                   PermissionStatus::notDetermined);
    const ModelKind model = m_env->settings->primaryModel();
    const ModelDownloadState state = m_downloadStates.value(model);
    std::optional<std::pair<QString, QString>> modelFailure;
    if (state.kind == ModelDownloadState::Kind::failed)
        modelFailure = std::pair{displayName(model), state.message};
    const LastingProblem facts{microphone, m_env->permissions->remedy(PermissionKind::microphone, microphone),
                               modelFailure, m_takenCombos};
    // The old text is kept because it also identifies the status line's content. If the status is
    // the error "A" and "A" was the lasting problem, the status is a resting one and may change to
    // the new problem or to idle; an error with another text belongs to a session and stays.
    const std::optional<QString> before = std::exchange(m_lastingProblem, facts.describe());
    if (before == m_lastingProblem)
        return;
    Q_EMIT lastingProblemChanged();
    // A session's own steps and errors keep the status; a resting one follows.
    if (m_status.kind == DictationStatus::Kind::idle || (before && m_status == DictationStatus::error(*before)))
        setStatus(restingStatus());
}

// The status between sessions: a lasting problem is shown as an error in place of idle, so the
// user sees it before trying to dictate.
DictationStatus AppCoordinator::restingStatus() const
{
    return m_lastingProblem ? DictationStatus::error(*m_lastingProblem) : DictationStatus::idle();
}

void AppCoordinator::showUpdateCheck(const UpdateCheckResult &result)
{
    // Automatic checks speak up only when there is something to get.
    if (!result.userInitiated && result.status != UpdateCheckResult::Status::updateAvailable)
        return;
    assign(m_updateCheckMessage, result.message, &AppCoordinator::updateCheckMessageChanged);
    if (result.userInitiated)
        openMain();
    setErrorBanner(result.message);
}

// These helpers are children of this object, but QObject would delete them only in its own
// destructor, after members such as m_lifecycleHost are gone. They go in reverse order of
// dependence: the bootstrapper uses the warm-up and the downloads, and the warm-up uses the
// downloads.
AppCoordinator::~AppCoordinator()
{
    // A recording still open belongs to no history entry.
    discardDebugAudio();
    // The helpers go before the state they reach through the host.
    delete m_bootstrapper;
    delete m_recorder;
    delete m_warmup;
    delete m_downloads;
}

// ---- State that others assign ---------------------------------------------

std::optional<double> AppCoordinator::selectedModelDownloadProgress() const
{
    // constFind() adds no entry for a model without a known state; such a model has no progress.
    const auto it = m_downloadStates.constFind(m_env->settings->primaryModel());
    if (it == m_downloadStates.cend())
        return std::nullopt;
    if (it->kind == ModelDownloadState::Kind::downloading)
        return it->fraction;
    // Compiling counts as a full bar. A ready, failed or not downloaded model gives no value,
    // which differs from a progress of 0.
    if (it->kind == ModelDownloadState::Kind::compiling)
        return 1.0;
    return std::nullopt;
}

void AppCoordinator::setMicDevices(const QList<MicDevice> &devices)
{
    assign(m_micDevices, devices, &AppCoordinator::micDevicesChanged);
}

void AppCoordinator::setErrorBanner(const std::optional<QString> &message)
{
    assign(m_errorBanner, message, &AppCoordinator::errorBannerChanged);
    if (!message)
        return;
    // Counts up for a repeated message too, so showing the same text again gives it a full
    // lifetime. With message one holding token 1 and message two token 2, a clear made for 1 finds
    // 2 and does nothing.
    const quint64 token = ++m_errorBannerToken;
    // Only the newest message's clear can act, so one pending timer suffices:
    // replacing it cancels a clear that would have found the token moved on.
    m_bannerClear = m_clock.singleShot(bannerLifetime, this, [this, token] {
        if (m_errorBannerToken == token)
            setErrorBanner(std::nullopt);
    });
}

void AppCoordinator::setSessionNotice(const std::optional<QString> &notice)
{
    assign(m_sessionNotice, notice, &AppCoordinator::sessionNoticeChanged);
}

std::optional<QString> AppCoordinator::shownBanner() const
{
    if (m_errorBanner)
        return m_errorBanner;
    return m_historyNotice ? m_historyNotice : m_sessionNotice;
}

// Tests the sources in the same order as shownBanner(), so it removes exactly what the user sees.
// With an error and a history notice both set, the first call uncovers the notice and the second
// removes it.
void AppCoordinator::dismissShownBanner()
{
    if (m_errorBanner)
        setErrorBanner(std::nullopt);
    else if (m_historyNotice)
        assign(m_historyNotice, std::optional<QString>(), &AppCoordinator::shownBannerChanged);
    else
        dismissSessionNotice();
}

void AppCoordinator::dismissSessionNotice()
{
    setSessionNotice(std::nullopt);
}

void AppCoordinator::setSelectedSection(AppSection section)
{
    assign(m_selectedSection, section, &AppCoordinator::selectedSectionChanged);
}

void AppCoordinator::setOpenWindowAction(const WindowAction &action)
{
    m_openWindowAction = action;
    Q_EMIT openWindowActionChanged();
    if (m_pendingWindowID && m_openWindowAction) {
        // The parked request is emptied before the action runs, so an action that leads back here
        // cannot open the same window twice.
        const QString windowID = *std::exchange(m_pendingWindowID, std::nullopt);
        m_openWindowAction(windowID);
    }
}

void AppCoordinator::setDismissWindowAction(const WindowAction &action)
{
    m_dismissWindowAction = action;
    Q_EMIT dismissWindowActionChanged();
}

// Before an action is installed, a request is either parked for setOpenWindowAction() or dropped,
// as the caller chooses. There is one parking place: a later request replaces an earlier one.
void AppCoordinator::openWindow(const QString &windowID, bool parkWhenNoAction)
{
    if (m_openWindowAction)
        m_openWindowAction(windowID);
    else if (parkWhenNoAction)
        m_pendingWindowID = windowID;
}

void AppCoordinator::setDetectedLanguage(const std::optional<QString> &code)
{
    assign(m_detectedLanguage, code, &AppCoordinator::detectedLanguageChanged);
}

void AppCoordinator::setDownloadState(ModelKind kind, const ModelDownloadState &state)
{
    m_downloadStates.insert(kind, state);
    Q_EMIT downloadStatesChanged();
    // Progress and lasting problem describe the primary model alone, so a state of another kind
    // must not disturb them.
    if (kind == m_env->settings->primaryModel()) {
        Q_EMIT selectedModelDownloadProgressChanged();
        refreshLastingProblem();
    }
}

void AppCoordinator::setPermissionStatus(PermissionKind kind, PermissionStatus status)
{
    m_permissionStatuses.insert(kind, status);
    Q_EMIT permissionStatusesChanged();
    refreshLastingProblem();
}

void AppCoordinator::startStreamRouters()
{
    m_routers->start();
}

// ---- Session start ----------------------------------------------------------

bool AppCoordinator::isBusy() const
{
    using K = DictationStatus::Kind;
    // Warming up is a separate flag and does not count here; callers that care about it, such as
    // the timer in finishIdle(), test m_isWarmingUp as well.
    return m_status.kind == K::listening || m_status.kind == K::processing || m_status.kind == K::inserting;
}

// Takes a session from the key press to running capture. It resolves target and settings, checks
// microphone and model, resets the session state, opens the microphone, and leaves the loading of
// the engine to a background task, so the user can speak while the model loads. After each wait
// self is checked, because this object may have been destroyed meanwhile.
QCoro::Task<> AppCoordinator::startDictation(std::optional<HotkeyPreset> preset)
{
    using K = DictationStatus::Kind;
    // m_isStarting covers the waits before the status becomes listening; without it a second press
    // in that time would start a second session.
    if (m_isPaused || m_isStarting || m_status.kind == K::listening)
        co_return;
    // The previous text is still being transcribed: this start waits for it
    // to be handed over, so the shortcut pressed again at once still works.
    if (m_status.kind == K::processing) {
        // Only one start can wait. Another press replaces the preset, and the early capture
        // already running goes on.
        m_pendingStart = preset;
        Log::coordinator().info(u"Dictation start queued behind the previous dictation"_s);
        startEarlyCapture();
        co_return;
    }
    // While text is being inserted a new session may start: the delivery
    // carries everything it needs.
    QPointer self(this);
    // Each exit below that leaves this object alive has to clear the flag again, or the guard at
    // the top would refuse further starts.
    m_isStarting = true;
    // The new number tells work still running for an earlier session, such as its delivery or
    // preparation, that the shared state is no longer its own.
    const quint64 session = ++m_session;
    // The microphone test uses the same audio service, so it has to end before the session opens
    // the capture.
    if (m_isMicTesting) {
        co_await stopMicTest();
        if (!self)
            co_return;
    }
    // An unload planned after the previous delivery must not release the engine during this
    // session.
    m_warmup->cancelIdleUnload();
    // The old preparation is cancelled but not awaited: prepare() drops its outcome once a stop
    // was requested or the session number has moved on.
    const auto previous = std::exchange(m_prepareTask, nullptr);
    if (previous)
        previous->cancel();
    co_await m_feed->waitIdle();
    if (!self)
        co_return;

    const FrontmostApp target = resolveTarget();
    // Pasting into Quenvo's own window would put the words nowhere the user
    // sees them: they are kept on the clipboard instead.
    m_targetIsOwnWindow = isOwnWindow(target) && !m_ownFieldAwaitsText;
    // Without a target the delivery raises no window, the enhancer gets no application name and
    // the history entry names none. The configuration is still resolved from the real target
    // below.
    m_activeTargetApp = m_targetIsOwnWindow ? std::nullopt : std::optional(target);
    const ResolvedDictationConfig config = m_env->profiles->resolveConfig(target, preset);
    applyConfig(config);

    // Both checks show their own message and call finishIdle() when they refuse, so only the
    // starting flag is left to clear here.
    const bool micGranted = co_await checkMicrophone();
    if (!self)
        co_return;
    if (!micGranted) {
        m_isStarting = false;
        co_return;
    }
    const bool modelReady = co_await checkModel(config.model);
    if (!self)
        co_return;
    if (!modelReady) {
        m_isStarting = false;
        co_return;
    }

    // Must come before adoptEarlyCapture(): it empties the feed and names the new recording, and
    // the early buffers are then put into both.
    resetSessionState();
    co_await m_env->vad->reset();
    if (!self)
        co_return;
    // The failure is stored and handled after the check of self, because the wait may end after
    // this object was destroyed and fail() would then touch dead state.
    std::optional<QString> captureFailure;
    if (m_earlyCapture) {
        adoptEarlyCapture();
    } else {
        try {
            co_await m_env->audio->start();
        } catch (const std::exception &error) {
            captureFailure = describeError(error);
        }
    }
    if (!self)
        co_return;
    if (captureFailure) {
        fail(*captureFailure);
        m_isStarting = false;
        co_return;
    }
    // routeCapturedBuffer() drops audio until the status is listening. From here on buffers gather
    // in the feed, even while the engine is still loading.
    setStatus(DictationStatus::listening());

    if (m_env->settings->vadEnabled()) {
        // Runs apart, so loading the detector does not hold up the session. Detector and threshold
        // are passed as parameters because a coroutine copies its parameters into its own frame,
        // while captures would vanish with the temporary lambda.
        Tasks::detach([](std::shared_ptr<VADServiceProtocol> vad, double threshold) -> QCoro::Task<> {
            try {
                co_await vad->prepare(threshold);
            } catch (const std::exception &) {
                // The session runs with whatever state the detector has.
            }
        }(m_env->vad, m_env->settings->vadThreshold()), u"Detector preparation"_s);
    }

    // Decides only whether the warm-up display is shown; the preparation below runs in both cases,
    // since it also opens the engine session.
    const bool ready = co_await m_env->engine->isReady(config.model, config.latency);
    if (!self)
        co_return;
    // A stop or cancel may have ended the session during that wait: then it
    // must not come back to life with a display, a ticker and a prepare task.
    if (!sessionIs(session) || m_status.kind != DictationStatus::Kind::listening) {
        m_isStarting = false;
        co_return;
    }
    setIsWarmingUp(!ready);
    setIsHUDVisible(true);
    startElapsedTimer();
    startPrepareTask(config, session);
    m_isStarting = false;
    // Its shortcut was released while it waited in the queue.
    if (std::exchange(m_stopWhenStarted, false))
        Tasks::detach(stopDictation(), u"Dictation stop"_s);
}

// The application in front, except when that is this application's own window: then the last other
// application used is meant. If one of its own fields awaits text, or no other application is
// known, the own window remains the target.
FrontmostApp AppCoordinator::resolveTarget() const
{
    const FrontmostApp front = m_env->insertion->frontmostApp();
    if (isOwnWindow(front) && m_lastExternalApp && !m_ownFieldAwaitsText)
        return *m_lastExternalApp;
    return front;
}

// When the desktop cannot name this application, no window counts as its own, and an application
// without an identifier does not match either.
bool AppCoordinator::isOwnWindow(const FrontmostApp &app) const
{
    const std::optional<QString> own = m_desktop ? m_desktop->ownAppIdentifier() : std::nullopt;
    return own && app.bundleID == own;
}

void AppCoordinator::applyConfig(const ResolvedDictationConfig &config)
{
    m_activeConfig = config;
    assign(m_activeModel, config.model, &AppCoordinator::activeModelChanged);
    // Only the multilingual model has a choice of language. Without a setting it gets "auto"; any
    // other model gets "en-US", even if the configuration carries "de".
    const QString language = config.model == ModelKind::multilingual ? config.language.value_or(u"auto"_s) : u"en-US"_s;
    assign(m_activeLanguageCode, language, &AppCoordinator::activeLanguageCodeChanged);
    // sessionLanguage() prefers a detected language, so one left from the previous session would
    // override the new setting.
    setDetectedLanguage(std::nullopt);
}

QCoro::Task<bool> AppCoordinator::checkMicrophone()
{
    // Asks the service for the state at this moment, not the stored one, so access that came back
    // since the last report is noticed. The request, which may prompt, is made only when this is
    // not granted.
    if (m_env->permissions->status(PermissionKind::microphone) == PermissionStatus::granted)
        co_return true;
    QPointer self(this);
    const PermissionStatus answer = co_await m_env->permissions->request(PermissionKind::microphone);
    if (!self)
        co_return false;
    setPermissionStatus(PermissionKind::microphone, answer);
    if (answer == PermissionStatus::granted)
        co_return true;
    // Linux has no microphone permission to grant: the remedy names what is
    // missing (the sound server, or any microphone), and the status line
    // says that dictation cannot start until then.
    const QString message =
        LastingProblem::microphoneMessage(m_env->permissions->remedy(PermissionKind::microphone, answer));
    setErrorBanner(message);
    // finishIdle() below leaves an error status in place unless dictation is paused, so the
    // message stays visible after the refused start.
    setStatus(DictationStatus::error(message));
    Log::coordinator().error([&]() -> QString { return u"Dictation blocked: microphone not granted ("_s + rawValue(answer) + u')'; });
    finishIdle();
    co_return false;
}

// Answers from the stored state when it says ready. Otherwise it asks the model service, and if
// the files are missing it begins a download and refuses this start; the start is not resumed
// afterwards, the user has to press the shortcut again.
QCoro::Task<bool> AppCoordinator::checkModel(ModelKind model)
{
    const ModelDownloadState known = m_downloadStates.value(model);
    if (known == ModelDownloadState::ready())
        co_return true;
    // Its last install failed (a full disk…): say why, never that a
    // download runs. Settings → Language & Model tries again.
    if (known.kind == ModelDownloadState::Kind::failed && !m_downloads->isDownloading(model)) {
        setErrorBanner(LastingProblem::modelFailureMessage(displayName(model), known.message));
        finishIdle();
        co_return false;
    }
    QPointer self(this);
    const ModelDownloadState state = co_await m_env->models->state(model);
    if (!self)
        co_return false;
    // The query never reports a running download: keep its progress shown.
    if (!m_downloads->isDownloading(model))
        setDownloadState(model, state);
    if (state == ModelDownloadState::ready())
        co_return true;
    setErrorBanner(Texts::tr("The %1 model isn't downloaded yet — downloading it now. Watch the progress in "
                             "Settings → Language & Model and try again once it's ready.",
                             "Error banner when dictation starts before the speech model was downloaded. %1 is the "
                             "model name.")
                       .arg(displayName(model)));
    // Detached, because the download must go on after this start has ended.
    Tasks::detach(downloadModel(model), u"Model download"_s);
    finishIdle();
    co_return false;
}

void AppCoordinator::resetSessionState()
{
    m_feed->reset();
    m_prepareFailed = false;
    setPartialText(QString());
    m_sessionStart = m_clock.now();
    // Has to run before a new name is chosen, since it takes and clears m_sessionAudioName
    // together with any file still open.
    discardDebugAudio();
    if (m_env->settings->keepAudioForDebug())
        m_sessionAudioName = DebugAudioStore::newRecordingName();
}

void AppCoordinator::startElapsedTimer()
{
    // Computed from the start time rather than by adding up ticks, so a late tick causes no drift:
    // 2500 ms since the start give 2.5 seconds. The direct call below shows a value at once
    // instead of after the first period.
    const auto tick = [this] {
        if (m_sessionStart)
            setElapsed(double(m_sessionStart->msecsTo(m_clock.now())) / 1000.0);
    };
    tick();
    m_elapsedTimer = m_clock.repeating(elapsedTick, this, tick);
}

void AppCoordinator::startPrepareTask(ResolvedDictationConfig config, quint64 session)
{
    QPointer self(this);
    m_prepareTask = SessionTask::start(
        [self, config, session](std::stop_token stop) { return prepare(self, config, session, stop); },
        u"Engine preparation"_s);
}

// Loads the engine and opens its session, then releases the audio gathered so far. It works
// through the QPointer and not through this, because the engine calls can last longer than the
// coordinator.
QCoro::Task<> AppCoordinator::prepare(QPointer<AppCoordinator> self, ResolvedDictationConfig config,
                                      quint64 session, std::stop_token stop)
{
    if (!self)
        co_return;
    const auto engine = self->m_env->engine;
    std::optional<QString> failure;
    try {
        // No stop check stands between the two engine calls. A cancelled preparation still opens
        // its engine session, which is why cancelDictation() and failTeardown() wait for this task
        // before they cancel that session.
        co_await engine->prepare(config.model, config.language, config.latency);
        if (!self)
            co_return;
        // Recorded even when the session has ended meanwhile: the model is in memory all the same,
        // and deleteFiles() relies on this value.
        self->assign(self->m_loadedModel, std::optional(config.model), &AppCoordinator::loadedModelChanged);
        co_await engine->startSession();
    } catch (const std::exception &error) {
        failure = describeError(error);
    }
    if (!self)
        co_return;
    // A cancelled preparation belongs to a session that has already ended:
    // its outcome, failure included, is nobody's business any more.
    if (stop.stop_requested() || !self->sessionIs(session))
        co_return;
    if (failure) {
        // Set before fail(), so that a stopDictation() waiting for this task learns that there is
        // nothing to finish.
        self->m_prepareFailed = true;
        self->fail(Texts::tr("Couldn't prepare the %1 model: %2",
                             "Error banner shown when the on-device speech model fails to initialize. First arg is "
                             "the model name, second is the underlying error description.")
                       .arg(displayName(config.model), *failure));
        co_return;
    }
    // The feed must know that the engine is ready before it is set running, so that audio spoken
    // during loading can go out now.
    self->m_feed->setEngineReady(true);
    self->setIsWarmingUp(false);
    self->m_feed->ensureRunning();
}

// ---- Session finish -----------------------------------------------------------

QCoro::Task<> AppCoordinator::stopDictation()
{
    // A start still queued keeps what was said: its session ends as soon as
    // it has started.
    if (m_pendingStart && m_status.kind == DictationStatus::Kind::processing) {
        m_stopWhenStarted = true;
        Log::coordinator().info(u"Queued dictation will end as soon as it starts"_s);
    }
    if (m_status.kind != DictationStatus::Kind::listening)
        co_return;
    QPointer self(this);
    // Kept locally because m_session may have moved on by the time a wait below ends.
    const quint64 session = m_session;
    m_stopTimes.emplace();
    // Set before the first wait: a second stop now returns at the check above, and a new press is
    // queued by startDictation() instead of being ignored.
    setStatus(DictationStatus::processing());
    co_await m_env->audio->stop();
    if (!self)
        co_return;
    markStage(session, u"capture stop"_s);
    m_elapsedTimer.cancel();
    // The local copy keeps the task alive if a failure clears m_prepareTask during the wait. A
    // stop during loading waits until the loading is done, so the words already spoken are still
    // transcribed.
    const auto prepare = m_prepareTask;
    if (prepare) {
        co_await prepare->finished();
        if (!self)
            co_return;
    }
    // The preparation failed or was cancelled. A failure has already been reported by fail(), so
    // only the session state is put to rest.
    if (m_prepareFailed || !m_feed->engineReady()) {
        finishIdle();
        co_return;
    }
    // Order matters: first the feed call under way ends, then the remaining buffers go out oldest
    // first, and only then is the utterance finished. Otherwise the end of the speech could be
    // missing or out of order.
    co_await m_feed->waitIdle();
    if (!self)
        co_return;
    const auto engine = m_env->engine;
    for (const AudioBuffer &buffer : m_feed->takePending()) {
        co_await engine->feed(buffer);
        if (!self)
            co_return;
    }
    markStage(session, u"audio drain"_s);
    co_await finishSession(session);
}

void AppCoordinator::markStage(quint64 session, const QString &stage)
{
    // deliver() moves the times into its delivery record, so there may be none left here; a stage
    // of an older session must not appear in a newer one's times.
    if (m_stopTimes && sessionIs(session))
        m_stopTimes->mark(stage);
}

// Turns the finished utterance into delivered text: final text, detected language, enhancement,
// delivery. After every wait the session number is compared, so a result that comes too late
// changes nothing in a newer session.
QCoro::Task<> AppCoordinator::finishSession(quint64 session)
{
    QPointer self(this);
    const auto engine = m_env->engine;
    QString text;
    std::optional<QString> failure;
    try {
        text = co_await engine->finishSession();
    } catch (const std::exception &error) {
        failure = describeError(error);
    }
    if (!self || !sessionIs(session))
        co_return;
    if (failure) {
        reportFinishFailure(*failure);
        co_return;
    }
    markStage(session, u"final passes"_s);
    const std::optional<QString> language = co_await engine->lastDetectedLanguage();
    if (!self || !sessionIs(session))
        co_return;
    if (language)
        setDetectedLanguage(language);
    if (!m_activeConfig) {
        finishIdle();
        co_return;
    }
    const ResolvedDictationConfig config = *m_activeConfig;
    const QString sessionLang = sessionLanguage();
    // Controls only the display. Polishing is shown when cleanup was chosen, its model is ready
    // and the rule accepts the language; with one of these absent the enhancer still runs, but no
    // polishing is announced.
    setIsPolishing(config.polish == PolishTone::cleanup && m_polishModelState == ModelDownloadState::ready()
                   && m_polishLanguageRule && m_polishLanguageRule(sessionLang));
    const QString enhanced = co_await m_env->enhancer->enhance(text, makeEnhancementContext(config, sessionLang));
    if (!self || !sessionIs(session))
        co_return;
    setIsPolishing(false);
    markStage(session, u"enhance"_s);
    // Silence or text made only of blanks ends here, with nothing inserted and no history entry.
    if (enhanced.trimmed().isEmpty()) {
        finishIdle();
        co_return;
    }
    co_await deliver(enhanced, config, session);
}

// Promises the clipboard only after the partial text was really written there. With no partial
// text, or when writing fails, the shorter message is used.
void AppCoordinator::reportFinishFailure(const QString &description)
{
    // The text shown so far would otherwise be lost with the session.
    if (!m_partialText.isEmpty() && m_desktop && m_desktop->writeClipboard(m_partialText)) {
        fail(Texts::tr("Transcription failed: %1 The text shown so far is on the clipboard — paste it with Ctrl+V.",
                       "Error banner shown when finishing a dictation session fails after live text was shown. Arg "
                       "is the underlying error description.")
                 .arg(description));
        return;
    }
    fail(Texts::tr("Transcription failed: %1",
                   "Error banner shown when finishing a dictation session fails. Arg is the underlying error "
                   "description.")
             .arg(description));
}

// Copies what the insertion needs into a Delivery record, because the next session may begin and
// change the members while this text is still on its way.
QCoro::Task<> AppCoordinator::deliver(QString text, ResolvedDictationConfig config, quint64 session)
{
    assign(m_lastFinalText, text, &AppCoordinator::lastFinalTextChanged);
    setPartialText(text);
    // Must come before releasePendingStart(): a queued start that still found the status
    // processing would queue itself again.
    setStatus(DictationStatus::inserting());
    // finishDebugAudio() hands the recording's name to the delivery and clears the member, so the
    // discardDebugAudio() of a later session or of finishIdle() cannot delete this recording.
    Delivery delivery{text, config, m_activeTargetApp, sessionLanguage(), m_elapsed, finishDebugAudio(),
                      session, std::exchange(m_stopTimes, std::nullopt), m_targetIsOwnWindow};
    // Each delivery waits for the one before it. If a second dictation is ready while the first is
    // still being inserted, its text follows afterwards, so texts arrive in the order they were
    // spoken.
    const SessionTask::Ptr previous = m_delivery;
    // Started at once, while this object certainly exists; the delivery
    // checks for it after every wait.
    const SessionTask::Ptr task = SessionTask::start(
        [this, delivery, previous](std::stop_token) { return runDelivery(delivery, previous); }, u"Delivery"_s);
    m_delivery = task;
    releasePendingStart();
    co_await task->finished();
}

// Waits its turn, brings the target to the front, inserts, reports, and then writes the history.
// It reads the delivery record and not the session members, which may belong to a newer session by
// now.
QCoro::Task<> AppCoordinator::runDelivery(Delivery delivery, SessionTask::Ptr previous)
{
    QPointer self(this);
    if (previous) {
        co_await previous->finished();
        if (!self)
            co_return;
    }
    // The user may have changed windows during transcription, so the target recorded at the start
    // is raised again before inserting.
    co_await refocusTargetApp(delivery.target);
    if (!self)
        co_return;
    if (delivery.times)
        delivery.times->mark(u"refocus"_s);
    const auto insertion = m_env->insertion;
    const InsertMode mode = delivery.clipboardOnly ? InsertMode::clipboard : delivery.config.insertMode;
    const InsertionOutcome outcome = co_await insertion->insert(delivery.text, mode);
    if (!self)
        co_return;
    reportInsertion(delivery, outcome);
    // Text refused by a password field leaves no history entry, and its recording is deleted.
    // Other outcomes, a failed insertion included, go on to recordHistory(), so the text can still
    // be kept there.
    if (outcome.kind == InsertionOutcome::Kind::blockedSecureField) {
        DebugAudioStore::deleteFile(delivery.audioFileName);
    } else {
        if (delivery.times)
            delivery.times->mark(u"insertion"_s);
        playCue(true);
        if (delivery.times) {
            delivery.times->mark(u"cue"_s);
            Log::coordinator().info(u"Dictation timing: "_s + delivery.times->summary());
        }
        co_await recordHistory(delivery);
        if (!self)
            co_return;
    }
    // A session started meanwhile owns the state now.
    if (sessionIs(delivery.session)) {
        finishIdle();
        scheduleIdleUnload();
    }
}

void AppCoordinator::reportInsertion(const Delivery &delivery, const InsertionOutcome &outcome)
{
    const QString app = delivery.target && delivery.target->name ? *delivery.target->name : u"that app"_s;
    switch (outcome.kind) {
    case InsertionOutcome::Kind::blockedSecureField:
        // The text was aimed at a password field, so it is also removed from the display. If a
        // newer session has begun, these members show its text and are left alone.
        if (sessionIs(delivery.session)) {
            assign(m_lastFinalText, QString(), &AppCoordinator::lastFinalTextChanged);
            setPartialText(QString());
        }
        setErrorBanner(u"Quenvo doesn't enter text into password fields, so nothing was inserted."_s);
        return;
    case InsertionOutcome::Kind::failed:
        // Claims the clipboard only when other applications can read it there.
        if (m_desktop && m_desktop->writeClipboard(delivery.text))
            setErrorBanner(Texts::tr("Couldn't insert into %1 (%2). Your text is on the clipboard — paste it with Ctrl+V.",
                                     "Error banner shown when text could not be inserted into the target app. First arg "
                                     "is the app name, second is the failure reason.")
                               .arg(app, outcome.reason));
        else
            setErrorBanner(Texts::tr("Couldn't insert into %1 (%2).",
                                     "Error banner shown when text could neither be inserted into the target app nor "
                                     "put on the clipboard. First arg is the app name, second is the failure reason.")
                               .arg(app, outcome.reason));
        // Reached after either message: the text stays with the user through the clipboard when
        // that worked, and otherwise the reason is all that can be told.
        return;
    case InsertionOutcome::Kind::copiedToClipboard:
        // Kept there on purpose, or asked to insert and the text only reached
        // the clipboard (no way to paste into that window): either way the
        // user must know to paste it.
        if (delivery.clipboardOnly)
            setErrorBanner(Texts::tr("Quenvo's own window was in front, so your text is on the clipboard. Click where "
                                     "it should go in another app and paste it with Ctrl+V.",
                                     "Banner after a dictation started while Quenvo's window had the focus and no "
                                     "other app was used before."));
        else if (delivery.config.insertMode != InsertMode::clipboard)
            setErrorBanner(Texts::tr("Couldn't paste into %1, so your text is on the clipboard — press Ctrl+V to paste it.",
                                     "Error banner shown when dictated text could only be put on the clipboard. Arg "
                                     "is the app name.")
                               .arg(app));
        return;
    // A successful insertion is visible in the target itself and needs no banner.
    case InsertionOutcome::Kind::insertedAtCursor:
    case InsertionOutcome::Kind::pastedViaClipboard:
        return;
    }
}

void AppCoordinator::startEarlyCapture()
{
    if (m_earlyCapture)
        return;
    // Set before the capture starts, so that buffers arriving while start() is still running are
    // kept and not dropped.
    m_earlyCapture = true;
    m_earlyBuffers.clear();
    Tasks::detach([](QPointer<AppCoordinator> self, std::shared_ptr<AudioCaptureServiceProtocol> audio) -> QCoro::Task<> {
        try {
            co_await audio->start();
        } catch (const std::exception &) {
            // The queued start tries again and reports the failure.
            if (self)
                self->m_earlyCapture = false;
        }
    }(QPointer(this), m_env->audio), u"Early capture"_s);
}

// Hands the speech recorded during the queue to the new session, oldest first. Between this call
// and the listening status in startDictation() there is no wait, so no routed buffer can fall
// between the early queue and the normal path.
void AppCoordinator::adoptEarlyCapture()
{
    m_earlyCapture = false;
    for (const AudioBuffer &buffer : std::exchange(m_earlyBuffers, {})) {
        writeDebugAudio(buffer);
        m_feed->enqueue(buffer);
    }
}

void AppCoordinator::stopEarlyCapture()
{
    // The exchange makes a call without an early capture do nothing. That matters because
    // finishIdle() calls this at the end of sessions that never had one, and a needless stop could
    // hit a capture in use.
    if (!std::exchange(m_earlyCapture, false))
        return;
    m_earlyBuffers.clear();
    Tasks::detach(m_env->audio->stop(), u"Early capture stop"_s);
}

void AppCoordinator::releasePendingStart()
{
    // Emptied before the start, so one press starts one session although both deliver() and
    // finishIdle() call this.
    if (auto preset = std::exchange(m_pendingStart, std::nullopt))
        Tasks::detach(startDictation(*preset), u"Queued dictation start"_s);
}

QString AppCoordinator::sessionLanguage() const
{
    // With "auto" active and "de" detected the result is "de"; with nothing detected it stays
    // "auto".
    return m_detectedLanguage.value_or(m_activeLanguageCode);
}

EnhancementContext AppCoordinator::makeEnhancementContext(const ResolvedDictationConfig &config,
                                                          const QString &language) const
{
    EnhancementContext context;
    // Absent when dictating into the own window without another target; the enhancer then gets no
    // application details.
    if (m_activeTargetApp) {
        context.bundleID = m_activeTargetApp->bundleID;
        context.appName = m_activeTargetApp->name;
    }
    context.language = language;
    context.formatting = config.formatting;
    context.polish = config.polish;
    for (const VocabularyTerm &term : m_env->settings->vocabulary())
        if (term.isEnabled)
            context.vocabulary.append(term);
    for (const Snippet &snippet : m_env->settings->snippets())
        if (snippet.isEnabled)
            context.snippets.append(snippet);
    return context;
}

QCoro::Task<> AppCoordinator::refocusTargetApp(std::optional<FrontmostApp> app)
{
    // An application without an identifier cannot be raised, and one's own window is not raised
    // either; in both cases the insertion goes on with the focus as it is.
    if (!m_desktop || !app || !app->bundleID)
        co_return;
    const QString target = *app->bundleID;
    if (m_desktop->ownAppIdentifier() == target)
        co_return;
    co_await bringToFront(target);
}

// Activation is only a request, so the focus is then polled: up to 12 looks, 50 ms apart, about
// 600 ms in all. A target seen at the third look gives 150 ms plus the final 60 ms, and true.
// False means it was refused or not seen in time.
QCoro::Task<bool> AppCoordinator::bringToFront(QString bundleID)
{
    if (m_env->insertion->frontmostApp().bundleID == bundleID)
        co_return true;
    if (!m_desktop->activate(bundleID))
        co_return false;
    QPointer self(this);
    for (int look = 0; look < 12; ++look) {
        co_await m_clock.sleep(50ms);
        if (!self)
            co_return false;
        if (m_env->insertion->frontmostApp().bundleID == bundleID) {
            // One more pause between the first sight of the focus and the insertion. No member is
            // used after it, so self needs no further check.
            co_await m_clock.sleep(60ms);
            co_return true;
        }
    }
    co_return false;
}

QCoro::Task<InsertionOutcome> AppCoordinator::reinsert(QString text)
{
    // A local copy, because after the wait below this object may be gone. From there on only
    // locals are used, and the text still arrives.
    const std::shared_ptr<AppEnvironment> env = m_env;
    const std::optional<QString> target = resolveTarget().bundleID;
    bool inFront = false;
    // Text is put straight into a window only if the target was seen in front. With no known
    // target, the own application as target, or a failed raise, it is copied to the clipboard, so
    // that it does not land in some other window.
    if (m_desktop && target && target != m_desktop->ownAppIdentifier()) {
        auto raise = bringToFront(*target);
        inFront = co_await raise;
    }
    Log::coordinator().info(u"Re-insert into "_s + target.value_or(u"no known application"_s)
                            + (inFront ? u""_s : u" (not in front: copying only)"_s));
    auto delivery = env->insertion->insert(text, inFront ? InsertMode::directInsert : InsertMode::clipboard);
    co_return co_await delivery;
}

QCoro::Task<> AppCoordinator::recordHistory(Delivery delivery)
{
    const SettingsStore &settings = *m_env->settings;
    const std::optional<QString> bundleID = delivery.target ? delivery.target->bundleID : std::nullopt;
    // With the history off or the application excluded, no entry will refer to the recording, so
    // the file must go too.
    if (!settings.historyEnabled() || (bundleID && settings.excludedBundleIDs().contains(*bundleID))) {
        DebugAudioStore::deleteFile(delivery.audioFileName);
        co_return;
    }
    HistoryEntry fields;
    fields.date = m_clock.now();
    fields.text = delivery.text;
    fields.language = delivery.language;
    fields.modelKind = delivery.config.model;
    fields.durationSeconds = delivery.durationSeconds;
    fields.targetAppName = delivery.target ? delivery.target->name : std::nullopt;
    fields.targetBundleID = bundleID;
    fields.latency = delivery.config.latency;
    fields.polished = delivery.config.polish == PolishTone::cleanup;
    fields.audioFileName = delivery.audioFileName;
    QPointer self(this);
    const auto history = m_env->history;
    co_await history->add(HistoryEntry::make(fields));
    if (!self)
        co_return;
    const int days = m_env->settings->historyRetentionDays();
    const QDateTime now = m_clock.now();
    // A retention below one day means no purge. Otherwise the first entry after launch purges, and
    // later ones only once the interval has passed. The time is noted before the wait, so a
    // delivery running meanwhile does not start a second purge.
    if (days >= 1 && (!m_lastRetentionPurge || m_lastRetentionPurge->secsTo(now) > purgeIntervalSeconds)) {
        m_lastRetentionPurge = now;
        co_await history->purge(days);
    }
}

void AppCoordinator::playCue(bool completion) const
{
    if (!m_env->settings->soundsEnabled())
        return;
    if (const CueSound *sound = completion ? SoundEffects::completion() : SoundEffects::cancel()) {
        // Stopping first makes a cue that is still sounding begin anew. A missing sound gives a
        // null pointer and silence.
        sound->stop();
        sound->play();
    }
}

// ---- Cancel, pause and failure -------------------------------------------------

QCoro::Task<> AppCoordinator::cancelDictation()
{
    // A queued start is withdrawn even if nothing is listening. The previous dictation, still
    // being transcribed, then goes on and is delivered as usual.
    if (std::exchange(m_pendingStart, std::nullopt)) {
        m_stopWhenStarted = false;
        stopEarlyCapture();
    }
    if (m_status.kind != DictationStatus::Kind::listening && !m_isWarmingUp)
        co_return;
    QPointer self(this);
    const auto prepare = m_prepareTask;
    // Clears m_prepareTask, hence the copy taken just before; the wait below needs it.
    teardownCapture();
    // The cancelled preparation still finishes its engine calls; the engine
    // session it may have started must exist before it is cancelled below.
    if (prepare) {
        co_await prepare->finished();
        if (!self)
            co_return;
    }
    co_await m_env->audio->stop();
    if (!self)
        co_return;
    co_await m_feed->waitIdle();
    if (!self)
        co_return;
    // Comes last of the engine steps: with the preparation finished, the capture stopped and the
    // feed idle, no further call of this session can reach the engine after the cancel.
    co_await m_env->engine->cancelSession();
    if (!self)
        co_return;
    setPartialText(QString());
    setIsWarmingUp(false);
    discardDebugAudio();
    playCue(false);
    finishIdle();
}

void AppCoordinator::togglePause()
{
    if (m_isPaused) {
        setIsPaused(false);
        setStatus(restingStatus());
        return;
    }
    if (m_status.kind == DictationStatus::Kind::listening || m_isWarmingUp) {
        // A running session is cancelled completely before the pause is set, so that the pause is
        // the final state shown. The pointer is a parameter, which the coroutine copies into its
        // frame, and not a capture of the temporary lambda.
        Tasks::detach([](QPointer<AppCoordinator> self) -> QCoro::Task<> {
            co_await self->cancelDictation();
            if (!self)
                co_return;
            self->setIsPaused(true);
            self->setStatus(DictationStatus::paused());
        }(QPointer(this)), u"Pause"_s);
        return;
    }
    // A session already transcribing or inserting is not stopped. It delivers its text, and
    // finishIdle() then shows the pause again and drops a queued start.
    setIsPaused(true);
    setStatus(DictationStatus::paused());
}

void AppCoordinator::fail(const QString &message)
{
    Log::coordinator().error(message);
    setErrorBanner(message);
    setStatus(DictationStatus::error(message));
    setIsWarmingUp(false);
    // Copied before teardownCapture() clears the member, because the teardown still has to wait
    // for this task.
    const auto prepare = m_prepareTask;
    teardownCapture();
    // A failed session writes no history entry, so its recording goes too.
    discardDebugAudio();
    // Detached and not awaited, since fail() is also called from inside prepare(): waiting there
    // for the preparation to finish would mean the task waiting for itself.
    Tasks::detach(failTeardown(prepare, m_session), u"Failure teardown"_s);
}

QCoro::Task<> AppCoordinator::failTeardown(SessionTask::Ptr prepare, quint64 session)
{
    QPointer self(this);
    const auto env = m_env;
    co_await env->audio->stop();
    if (!self)
        co_return;
    // Like a cancel: let the stopped preparation finish its engine calls, so
    // the session it may still start is the one cancelled below.
    if (prepare) {
        co_await prepare->finished();
        if (!self)
            co_return;
    }
    co_await m_feed->waitIdle();
    if (!self)
        co_return;
    co_await env->engine->cancelSession();
    if (!self)
        co_return;
    // A session started meanwhile owns the state now.
    if (sessionIs(session))
        finishIdle();
}

// The common end of a session, whether delivered, cancelled, refused or failed. It returns status,
// clock, level, feed and recording to rest, plans the hiding of the display, and finally lets a
// queued start go. Error statuses are kept so that the user can read them.
void AppCoordinator::finishIdle()
{
    using K = DictationStatus::Kind;
    // A queued start was pressed and is held: its release must still stop it.
    if (!m_pendingStart || m_isPaused)
        m_env->hotkeys->clearActiveState();
    setIsPolishing(false);
    // A session that was running when dictation got paused ends showing the
    // pause, not the step it was at.
    if (m_isPaused)
        setStatus(DictationStatus::paused());
    else if (m_status.kind != K::idle && m_status.kind != K::error)
        setStatus(restingStatus());
    m_sessionStart.reset();
    setElapsed(0);
    setAudioLevel({});
    m_feed->reset();
    m_prepareTask.reset();
    // Every end that wrote no history entry leaves no recording behind.
    discardDebugAudio();
    // A lasting problem's resting status is no error of this session.
    const bool afterError = m_status.kind == K::error && m_status != restingStatus();
    // The condition is tested when the timer fires, not now, because another session may have
    // begun by then and needs the display. An error of this session has its own delay.
    m_hudTimer->schedule(afterError ? HudVisibilityTimer::afterError : HudVisibilityTimer::afterSession, [this] {
        if (!isBusy() && !m_isWarmingUp)
            setIsHUDVisible(false);
    });
    // A pause also withdraws the queued start, which the next step then treats like any other
    // start that will not run.
    if (m_isPaused)
        m_pendingStart.reset();
    // A start that will not run (refused, withdrawn, paused) lets go of the
    // microphone it took early.
    if (!m_pendingStart) {
        m_stopWhenStarted = false;
        stopEarlyCapture();
    }
    // Must stay last: the coroutine runs at once up to its first wait, and resets made after it
    // would strike the new session.
    releasePendingStart();
}

// The part of ending a session that needs no wait, shared by cancel and failure. Callers stop the
// audio and cancel the engine session themselves, after waiting for the preparation they copied
// beforehand.
void AppCoordinator::teardownCapture()
{
    if (auto prepare = std::exchange(m_prepareTask, nullptr))
        prepare->cancel();
    m_elapsedTimer.cancel();
    m_feed->cancel();
    m_feed->reset();
}

void AppCoordinator::scheduleIdleUnload()
{
    m_warmup->scheduleIdleUnload();
}

void AppCoordinator::setLifecyclePlatform(std::shared_ptr<FileRevealer> revealer,
                                          std::shared_ptr<OutsideClickMonitor> clicks,
                                          std::shared_ptr<DesktopEvents> desktop)
{
    // The constructor gave these helpers no platform objects, so they are supplied here once the
    // platform has them.
    m_downloads->setRevealer(std::move(revealer));
    m_recorder->setClickMonitor(std::move(clicks));
    m_bootstrapper->setDesktopEvents(std::move(desktop));
}

// ---- Stream routers' handlers ---------------------------------------------------

void AppCoordinator::handleEngineEvent(const TranscriptionEvent &event)
{
    using K = DictationStatus::Kind;
    // The status decides which texts may still change the display. A partial text counts only
    // while listening, so a late one cannot overwrite the final text; a final text is also
    // accepted while processing.
    switch (event.kind) {
    case TranscriptionEvent::Kind::partial:
        if (m_status.kind == K::listening)
            setPartialText(event.text);
        return;
    case TranscriptionEvent::Kind::final:
        if (m_status.kind == K::listening || m_status.kind == K::processing)
            setPartialText(event.text);
        return;
    case TranscriptionEvent::Kind::languageDetected:
        setDetectedLanguage(event.text);
        return;
    case TranscriptionEvent::Kind::error:
        Log::engine().error([&]() -> QString { return u"Engine event error: "_s + event.text; });
        // An error ends the session only during listening or warm-up. While processing it is just
        // shown, because the result of finishSession() decides how that session ends.
        if (m_status.kind == K::listening || m_isWarmingUp) {
            fail(Texts::tr("Transcription error: %1",
                           "Error banner shown when a live dictation session hits an engine error. Arg is the error "
                           "message.")
                     .arg(event.text));
        } else {
            setErrorBanner(Texts::tr("Transcription error: %1",
                                     "Error banner shown when a mid-session engine error occurs without an active "
                                     "session. Arg is the error message.")
                               .arg(event.text));
        }
        return;
    }
}

QCoro::Task<> AppCoordinator::routeCapturedBuffer(AudioBuffer buffer)
{
    // Speech of a queued start, kept until its session takes it over.
    if (m_earlyCapture) {
        // Beyond the limit the oldest buffer is dropped for each new one, so a long wait in the
        // queue keeps the latest speech and bounded memory.
        m_earlyBuffers.append(buffer);
        if (m_earlyBuffers.size() > maxEarlyBuffers)
            m_earlyBuffers.removeFirst();
        co_return;
    }
    if (m_status.kind != DictationStatus::Kind::listening)
        co_return;
    writeDebugAudio(buffer);
    m_feed->enqueue(buffer);
    m_feed->ensureRunning();
    const SettingsStore &settings = *m_env->settings;
    // The automatic stop applies to toggle shortcuts only; a hold-to-talk session ends when its
    // key is released.
    if (settings.vadEnabled() && settings.trailingSilenceAutoStop() && m_activeConfig
        && m_activeConfig->activation == HotkeyActivationMode::toggle)
        co_await autoStopCheck(buffer);
}

// The reference stays valid across the waits because routeCapturedBuffer() owns the buffer and
// awaits this call.
QCoro::Task<> AppCoordinator::autoStopCheck(const AudioBuffer &buffer)
{
    QPointer self(this);
    const quint64 session = m_session;
    const auto vad = m_env->vad;
    // The returned speech flag is not needed; the call is made so that the detector has analysed
    // this buffer before the silence is read.
    co_await vad->process(buffer);
    if (!self || !sessionIs(session))
        co_return;
    // While the engine is still loading, silence does not end the session. The detector has
    // nevertheless been given the buffer.
    if (!m_feed->engineReady() || m_status.kind != DictationStatus::Kind::listening)
        co_return;
    const double silence = co_await vad->trailingSilenceSeconds();
    if (!self || !sessionIs(session) || m_status.kind != DictationStatus::Kind::listening)
        co_return;
    // With a limit of 2.0 seconds, 1.9 lets the session go on and 2.0 ends it. The silence stays 0
    // until speech was heard, so a quiet beginning does not stop a session when the limit is above
    // 0.
    if (silence >= m_env->settings->trailingSilenceSeconds())
        co_await stopDictation();
}

QCoro::Task<> AppCoordinator::handleCaptureFailure(AudioCaptureError error)
{
    const QString message = error.localizedDescription();
    if (m_status.kind == DictationStatus::Kind::listening || m_isWarmingUp) {
        fail(message);
        co_return;
    }
    // Outside a session and a microphone test nobody is using the capture, so the failure is not
    // shown.
    if (!m_isMicTesting)
        co_return;
    QPointer self(this);
    co_await stopMicTest();
    if (self)
        setErrorBanner(message);
}

// ---- Debug recordings --------------------------------------------------------------

void AppCoordinator::writeDebugAudio(const AudioBuffer &buffer)
{
    // No name means that recordings are switched off or that this session's recording was already
    // handed over or discarded.
    if (!m_sessionAudioName)
        return;
    if (!m_sessionAudioFile) {
        const auto path = DebugAudioStore::filePath(*m_sessionAudioName);
        if (!path)
            return;
        // The file is created with the first buffer, which the writer needs to set it up; a
        // session without audio therefore creates none. The store hears of the recording only once
        // the writer exists.
        m_sessionAudioFile = DebugRecordingWriter::create(*path, buffer);
        if (!m_sessionAudioFile)
            return;
        DebugAudioStore::beginRecording(*m_sessionAudioName);
    }
    // A buffer that cannot be written is simply missing from the recording.
    m_sessionAudioFile->write(buffer);
}

// Closes the recording and gives up its name, returning it only if a file was really opened. A
// session with recording switched on but no buffer received returns nothing, so no history entry
// points to a file that does not exist.
std::optional<QString> AppCoordinator::finishDebugAudio()
{
    const bool wasOpen = bool(m_sessionAudioFile);
    m_sessionAudioFile.reset();
    const std::optional<QString> name = std::exchange(m_sessionAudioName, std::nullopt);
    if (name)
        DebugAudioStore::endRecording(*name);
    return wasOpen ? name : std::nullopt;
}

void AppCoordinator::discardDebugAudio()
{
    // Can be called repeatedly: the first call clears the name, and later ones pass on an empty
    // value.
    DebugAudioStore::deleteFile(finishDebugAudio());
}

// ---- Microphone test and downloads ---------------------------------------------------

QCoro::Task<> AppCoordinator::startMicTest()
{
    // Test and dictation share the audio service, so the test is refused while a session is busy.
    if (m_isMicTesting || isBusy())
        co_return;
    QPointer self(this);
    const MicrophoneTest::StartResult result = co_await m_micTest->start();
    if (!self)
        co_return;
    // Set only when the test had to ask for the permission; the answer then updates the stored
    // state and the lasting problem.
    if (result.requested)
        setPermissionStatus(PermissionKind::microphone, *result.requested);
    if (result.banner)
        setErrorBanner(result.banner);
    if (result.started)
        assign(m_isMicTesting, true, &AppCoordinator::isMicTestingChanged);
}

QCoro::Task<> AppCoordinator::stopMicTest()
{
    if (!m_isMicTesting)
        co_return;
    QPointer self(this);
    co_await m_micTest->stop();
    if (!self)
        co_return;
    assign(m_isMicTesting, false, &AppCoordinator::isMicTestingChanged);
    // No more buffers will come to lower the level, so the meter is set back by hand.
    setAudioLevel({});
}

// ---- Deleting model files ---------------------------------------------------

std::optional<QString> AppCoordinator::deleteRefusal(ModelKind kind, bool batch) const
{
    using K = ModelDownloadState::Kind;
    const ModelDownloadState state = (batch ? m_batchDownloadStates : m_downloadStates).value(kind);
    // The controller is asked as well as the stored state, so a download that has not yet reported
    // progress also blocks the deletion.
    const bool fetching = batch ? m_downloads->isDownloadingBatch(kind) : m_downloads->isDownloading(kind);
    if (fetching || state.kind == K::downloading || state.kind == K::compiling)
        return Texts::tr("The model is still downloading.",
                         "Why a model's Delete button is unavailable: its files are being downloaded or prepared.");
    // The remaining checks concern dictation, which uses the streaming models; the batch model
    // needs none of them.
    if (batch)
        return std::nullopt;
    if (m_isWarmingUp && m_env->settings->primaryModel() == kind)
        return Texts::tr("The model is loading.",
                         "Why a model's Delete button is unavailable: the model is being loaded into memory.");
    if (isBusy() && m_activeModel == kind)
        return Texts::tr("The model is in use by the dictation running now.",
                         "Why a model's Delete button is unavailable: a dictation is using the model.");
    return std::nullopt;
}

QCoro::Task<bool> AppCoordinator::deleteModel(ModelKind kind)
{
    return deleteFiles(kind, false);
}

QCoro::Task<bool> AppCoordinator::deleteBatchModel(ModelKind kind)
{
    return deleteFiles(kind, true);
}

// Shared by both kinds of model. The refusal is worked out again at this moment, since a download
// or a dictation may have begun after the button was drawn. False means refused with a banner;
// true means the deletion was carried out by the controller.
QCoro::Task<bool> AppCoordinator::deleteFiles(ModelKind kind, bool batch)
{
    if (const std::optional<QString> refusal = deleteRefusal(kind, batch)) {
        setErrorBanner(Texts::tr("Couldn't delete the %1 model: %2",
                                 "Error banner when a model can't be deleted now. %1 is the model name, %2 the "
                                 "reason.")
                           .arg(displayName(kind), *refusal));
        co_return false;
    }
    Log::coordinator().info(u"Deleting the %1 %2 model"_s.arg(rawValue(kind), batch ? u"file-transcription"_s : u"dictation"_s));
    // The streaming path also tells the controller whether the engine has this very model loaded,
    // a fact that prepare() recorded.
    if (batch)
        co_await m_downloads->deleteBatchModel(kind);
    else
        co_await m_downloads->deleteModel(kind, m_loadedModel == kind);
    co_return true;
}
