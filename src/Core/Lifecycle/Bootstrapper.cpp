// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Lifecycle/Bootstrapper.h"

#include "Core/AppEnvironment.h"
#include "Core/Contracts/ContractError.h"
#include "Core/Contracts/HotkeyError.h"
#include "Core/Lifecycle/DesktopEvents.h"
#include "Core/Lifecycle/LifecycleHost.h"
#include "Core/Lifecycle/ModelDownloadController.h"
#include "Core/Lifecycle/WarmupController.h"
#include "Core/Logging/Log.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Runtime/ThreadAnchor.h"
#include "Core/Settings/SettingsStore.h"

#include <QMetaObject>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Takes the application from launch to readiness, and keeps permissions and shortcuts current
// afterwards. bootstrap() runs the launch steps as one coroutine and leaves a second round of
// model checks to finishInBackground(). configureHotkeys() is where several paths meet: launch,
// changed shortcut settings, answered permission requests and permission refreshes. The coroutines
// test a QPointer to this object after a wait before they use its members again, and post() brings
// permission and shortcut callbacks to the main thread.
const QString onboardingWindow = u"onboarding"_s;
const QString mainWindow = u"main"_s;

} // namespace

Bootstrapper::Bootstrapper(std::shared_ptr<AppEnvironment> env, LifecycleHost &host,
                           ModelDownloadController &downloads, WarmupController &warmup,
                           std::shared_ptr<DesktopEvents> desktop, QObject *parent)
    : QObject(parent)
    , m_env(std::move(env))
    , m_host(host)
    , m_downloads(downloads)
    , m_warmup(warmup)
    , m_desktop(std::move(desktop))
    , m_anchor(ThreadAnchor::forCurrentThread())
{
}

Bootstrapper::~Bootstrapper() = default;

namespace {

/// Queues `work` for the main thread (whose anchor is given) from any thread.
/// The guard is made on the main thread and only read there.
template<typename Work>
void post(QObject *anchor, QPointer<Bootstrapper> self, Work work)
{
    // The guard is tested when the queued call runs, not when it is posted, so work is dropped if
    // the Bootstrapper has gone in between.
    QMetaObject::invokeMethod(
        anchor,
        [self, work = std::move(work)]() mutable {
            if (self)
                work(*self);
        },
        Qt::QueuedConnection);
}

} // namespace

QCoro::Task<> Bootstrapper::bootstrap()
{
    Log::coordinator().info(u"Bootstrapping Quenvo"_s);
    QPointer self(this);
    // This local share keeps the environment alive across the waits, even if the Bootstrapper and
    // its own share are destroyed meanwhile.
    const auto env = m_env;
    const SettingsStore &settings = *env->settings;
    m_host.startStreamRouters();
    refreshPermissions();
    // Only an undecided microphone permission is requested, and only after onboarding was
    // completed in an earlier run; an answer already given isn't asked for again.
    if (settings.hasCompletedOnboarding()
        && env->permissions->status(PermissionKind::microphone) == PermissionStatus::notDetermined) {
        const PermissionStatus answer = co_await env->permissions->request(PermissionKind::microphone);
        if (!self)
            co_return;
        m_host.setPermissionStatus(PermissionKind::microphone, answer);
    }
    m_host.setMicDevices(env->audio->availableDevices());
    env->audio->setPreferredDevice(settings.preferredMicID());
    co_await m_downloads.refreshDownloadStates();
    if (!self)
        co_return;

    // Going through post() makes the refresh run on the main thread, whichever thread reports the
    // change.
    env->permissions->startMonitoring([anchor = m_anchor, self] {
        post(anchor, self, [](Bootstrapper &bootstrapper) { bootstrapper.refreshPermissions(); });
    });
    if (m_desktop) {
        // Activations of this application itself are skipped, so the host keeps the last other
        // program the user was in. Without an own identifier nothing is filtered out on that
        // ground.
        const std::optional<QString> own = m_desktop->ownAppIdentifier();
        m_desktop->watchActivations([self, own](const FrontmostApp &app) {
            if (!self || !app.bundleID || (own && *own == *app.bundleID))
                return;
            self->m_host.setLastExternalApp(app);
        });
        // Coming back to the application rereads the permissions, which picks up one granted in
        // the desktop's settings meanwhile.
        m_desktop->watchOwnActivation([self] {
            if (self)
                self->refreshPermissions();
        });
    }

    // Zero or a negative number of days skips the purge and keeps the whole history.
    if (settings.historyRetentionDays() > 0) {
        co_await env->history->purge(settings.historyRetentionDays());
        if (!self)
            co_return;
    }
    // Called regardless of permissions: refreshPermissions() above configures the shortcuts only
    // when accessibility or input monitoring is granted.
    configureHotkeys();
    followShortcutSettings();
    // On a first launch the warm-up below may download the model for
    // minutes: the onboarding window must not wait for it.
    if (!settings.hasCompletedOnboarding())
        m_host.openWindow(onboardingWindow, true);
    if (settings.warmUpOnLaunch()) {
        co_await m_warmup.warmActiveModel();
        if (!self)
            co_return;
    }
    // Detached, so bootstrap() ends without waiting for the second refresh.
    Tasks::detach(finishInBackground(), u"Launch model refresh"_s);
}

QCoro::Task<> Bootstrapper::finishInBackground()
{
    QPointer self(this);
    const auto env = m_env;
    // The states are read again because the warm-up may have downloaded a model since bootstrap()
    // first asked.
    co_await m_downloads.refreshDownloadStates();
    if (!self)
        co_return;
    const ModelDownloadState polish = co_await env->polishModels->state();
    if (!self)
        co_return;
    m_host.setPolishModelState(polish);
    // Prewarming needs both settings on and the model ready. Nothing of this object is used after
    // the wait, so no further guard test is needed.
    if (env->settings->warmUpOnLaunch() && env->settings->polishEnabled()
        && m_host.polishModelState() == ModelDownloadState::ready())
        co_await env->enhancer->prewarmPolish();
}

void Bootstrapper::refreshPermissions()
{
    for (PermissionKind kind : {PermissionKind::microphone, PermissionKind::accessibility,
                                PermissionKind::inputMonitoring})
        m_host.setPermissionStatus(kind, m_env->permissions->status(kind));
    // Reads back what the loop above has just stored in the host, so the loop must come first.
    // Either of the two permissions is enough.
    const bool tapPossible = m_host.permissionStatus(PermissionKind::accessibility) == PermissionStatus::granted
        || m_host.permissionStatus(PermissionKind::inputMonitoring) == PermissionStatus::granted;
    // The isActive() test keeps routine refreshes from rebinding working shortcuts, while a newly
    // granted permission brings them up without a restart.
    if (tapPossible && !m_env->hotkeys->isActive())
        configureHotkeys();
}

QCoro::Task<> Bootstrapper::requestPermission(PermissionKind kind)
{
    QPointer self(this);
    const auto permissions = m_env->permissions;
    const PermissionStatus answer = co_await permissions->request(kind);
    if (!self)
        co_return;
    m_host.setPermissionStatus(kind, answer);
    // Unlike refreshPermissions(), this reconfigures whatever the answer was and even when the
    // service is already active. The microphone has no part in shortcuts and is left out.
    if (kind == PermissionKind::accessibility || kind == PermissionKind::inputMonitoring)
        configureHotkeys();
}

void Bootstrapper::followShortcutSettings()
{
    // Whatever changes the shortcuts (a settings page, onboarding, a reset
    // of every setting), the shortcut service binds them; a desktop that
    // keeps its own copy of them (GNOME's custom shortcuts) follows there.
    const SettingsStore *settings = m_env->settings.get();
    // UniqueConnection keeps a repeated call from connecting twice, which would configure the
    // shortcuts twice per change.
    for (auto changed : {&SettingsStore::presetsChanged, &SettingsStore::cancelKeyEnabledChanged,
                         &SettingsStore::cancelComboChanged})
        connect(settings, changed, this, &Bootstrapper::configureHotkeys, Qt::UniqueConnection);
}

KeyCombo Bootstrapper::cancelCombination(bool enabled, const KeyCombo &combo)
{
    // A disabled cancel key is passed on as a combination with no key code, so updateBindings()
    // gets a value in both cases.
    return enabled ? combo : KeyCombo{HotkeyServiceProtocol::noKeyCode, 0};
}

void Bootstrapper::configureHotkeys()
{
    HotkeyServiceProtocol &hotkeys = *m_env->hotkeys;
    // The handlers run on the key watch's thread: they only queue the session
    // operation for the main thread, so the watch is never held up.
    const QPointer self(this);
    QObject *anchor = m_anchor;
    // The preset is captured by value because the queued work runs after this handler has
    // returned, when the reference may no longer be valid. The handlers are set before start(), so
    // a first key press already finds them.
    hotkeys.setOnActivate([anchor, self](const HotkeyPreset &preset) {
        post(anchor, self, [preset](Bootstrapper &b) {
            Tasks::detach(b.m_host.startDictation(preset), u"Dictation start"_s);
        });
    });
    hotkeys.setOnDeactivate([anchor, self](const HotkeyPreset &) {
        post(anchor, self, [](Bootstrapper &b) { Tasks::detach(b.m_host.stopDictation(), u"Dictation stop"_s); });
    });
    hotkeys.setOnCancel([anchor, self] {
        post(anchor, self, [](Bootstrapper &b) { Tasks::detach(b.m_host.cancelDictation(), u"Dictation cancel"_s); });
    });
    const SettingsStore &settings = *m_env->settings;
    // Has to be read before start(), so that the error's list can be compared with the earlier
    // one: the same combinations again stay silent, a different list raises the banner.
    const QList<KeyCombo> takenBefore = hotkeys.unavailableCombos();
    hotkeys.updateBindings(settings.presets(),
                           cancelCombination(settings.cancelKeyEnabled(), settings.cancelCombo()));
    // Errors derived from std::exception end here, so a failed start is logged and bootstrap()
    // goes on to the remaining steps.
    try {
        hotkeys.start();
    } catch (const HotkeyError &error) {
        Log::hotkey().error(u"Hotkey start failed: "_s + error.localizedDescription());
        // A taken shortcut does nothing when pressed: say so, or the user
        // sees only the other program react. Said once: every edit on the
        // Hotkeys page reconfigures, and that page names it beside the shortcut.
        if (error.kind() == HotkeyError::Kind::combinationUnavailable && error.combos() != takenBefore)
            m_host.setErrorBanner(error.localizedDescription());
    } catch (const std::exception &error) {
        Log::hotkey().error(u"Hotkey start failed: "_s + describeError(error));
    }
}

void Bootstrapper::completeOnboarding()
{
    m_env->settings->setHasCompletedOnboarding(true);
    m_host.dismissWindow(onboardingWindow);
    // Detached so that onboarding closes at once, even if the warm-up has to download the model
    // first.
    Tasks::detach(m_warmup.warmActiveModel(), u"Warm-up after onboarding"_s);
}

void Bootstrapper::openMain()
{
    // The desktop service may be null; the window is then opened without bringing the application
    // forward first.
    if (m_desktop)
        m_desktop->activateSelf();
    m_host.openWindow(mainWindow, false);
}
