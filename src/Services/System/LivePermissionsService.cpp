// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/System/LivePermissionsService.h"

#include "Core/Logging/Log.h"
#include "Core/Models/NamedEnum.h"
#include "Core/Runtime/Clock.h"
#include "Platform/AtSpi/AtSpiBusProbe.h"
#include "Platform/AtSpi/AtSpiStatusWatcher.h"
#include "Platform/Desktop/DesktopLayer.h"
#include "Platform/Gnome/GnomeCustomShortcuts.h"
#include "Platform/Pulse/MicrophoneAccess.h"
#include "Platform/Pulse/SoundServerWatcher.h"
#include "Platform/X11/X11InputProbe.h"

#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

namespace {

// Turns what the sound server, the accessibility bus and the desktop's shortcut backend report
// into permission states, and tells one observer when a state changes. Requests, remedies and
// monitoring all build on status(), which asks the probes afresh on every call. Monitoring stores
// a snapshot of the states first and then installs the watch on the thread of m_context. A notice
// from the watch starts a settle timer, and the timer's tick compares a new snapshot with the
// stored one. m_lock guards the handler, the snapshot and the monitoring flag, while the watch and
// the timer stay on the one thread.
const QString requestedAccessibilityKey = QStringLiteral("hasRequestedAccessibility_v1");

bool hasRequestedAccessibility()
{
    return QSettings().value(requestedAccessibilityKey, false).toBool();
}

void markAccessibilityRequested()
{
    QSettings().setValue(requestedAccessibilityKey, true);
}

// remedy() reads this mapping backwards: it takes a denied microphone to mean a missing sound
// server and gives the advice for a missing microphone in the other cases. Change the two
// together.
PermissionStatus microphoneStatus()
{
    switch (MicrophoneAccess::check()) {
    case MicrophoneAccess::State::Granted:
        return PermissionStatus::granted;
    case MicrophoneAccess::State::NoSoundServer:
        return PermissionStatus::denied;
    case MicrophoneAccess::State::NoMicrophone:
        return PermissionStatus::restricted;
    }
    return PermissionStatus::notDetermined;
}

// Whether shortcuts can reach Quenvo in this session: X11 key grabs are
// tried; compositor bindings and the desktop's portal need only the
// session bus, which the shortcut service then reports on; GNOME needs
// Quenvo's custom shortcut.
bool shortcutsCanWork()
{
    // The none backend leaves the switch and ends in false, so status() then reports Input
    // Monitoring as denied.
    switch (DesktopLayer::instance().choice().hotkeys()) {
    case DesktopBackendChoice::Hotkeys::x11Grab:
        return X11InputProbe::grabsAccepted();
    case DesktopBackendChoice::Hotkeys::compositorBinding:
    case DesktopBackendChoice::Hotkeys::portal:
        return true;
    case DesktopBackendChoice::Hotkeys::gnomeShortcut:
        // Until the user adds Quenvo's shortcut to GNOME's, no press comes.
        return !GnomeCustomShortcuts::installed().isEmpty();
    case DesktopBackendChoice::Hotkeys::none:
        break;
    }
    return false;
}

struct SettingsPage {
    QString program;
    QStringList arguments;
};

// The settings pages of the common desktops, first installed one wins.
QList<SettingsPage> settingsPages(PermissionKind kind)
{
    const QString gnome = QStringLiteral("gnome-control-center");
    const QString plasma = QStringLiteral("systemsettings");
    switch (kind) {
    case PermissionKind::microphone:
        return {{gnome, {QStringLiteral("sound")}},
                {plasma, {QStringLiteral("kcm_pulseaudio")}},
                {QStringLiteral("pavucontrol"), {QStringLiteral("--tab=4")}}};
    case PermissionKind::accessibility:
        return {{gnome, {QStringLiteral("universal-access")}}, {plasma, {QStringLiteral("kcm_access")}}};
    case PermissionKind::inputMonitoring:
        return {{gnome, {QStringLiteral("keyboard")}}, {plasma, {QStringLiteral("kcm_keys")}}};
    }
    return {};
}

} // namespace

LivePermissionsService::LivePermissionsService()
    : LivePermissionsService(liveProbes(), Clock::system())
{
}

LivePermissionsService::LivePermissionsService(Probes probes, Clock &clock)
    : m_probes(std::move(probes))
    , m_clock(clock)
    , m_context(std::make_unique<QObject>())
{
}

LivePermissionsService::~LivePermissionsService()
{
    stopMonitoring();
}

LivePermissionsService::Probes LivePermissionsService::liveProbes()
{
    // The order must match the fields of Probes. Accessibility, key grabs and the switch-on call
    // share one function type, so swapping them would still compile and report the wrong state.
    return {microphoneStatus, AtSpiBusProbe::answers, shortcutsCanWork, AtSpiBusProbe::switchOn,
            [](std::function<void()> maybeChanged) -> std::unique_ptr<QObject> {
                // One plain object stands for both watchers, which are created under it. Resetting
                // m_watch in stopMonitoring() is therefore enough to end them together.
                auto watch = std::make_unique<QObject>();
                new SoundServerWatcher(maybeChanged, watch.get());
                new AtSpiStatusWatcher(maybeChanged, watch.get());
                return watch;
            }};
}

// Being static, this asks the bus directly and ignores the probes a service was built with.
bool LivePermissionsService::isAccessibilityTrustedLive()
{
    return AtSpiBusProbe::answers();
}

PermissionStatus LivePermissionsService::status(PermissionKind kind)
{
    switch (kind) {
    case PermissionKind::microphone:
        return m_probes.microphone();
    case PermissionKind::accessibility:
        // "Can't tell" counts as not granted, so the password check never fails open.
        if (m_probes.accessibilityWorks())
            return PermissionStatus::granted;
        // The stored flag only tells two ungranted states apart. While the bus does not answer,
        // the result is notDetermined before the first request and denied after it, also across
        // restarts, since the flag lives in the settings. A working bus gives granted whatever the
        // flag says.
        return hasRequestedAccessibility() ? PermissionStatus::denied : PermissionStatus::notDetermined;
    case PermissionKind::inputMonitoring:
        return m_probes.keyGrabsWork() ? PermissionStatus::granted : PermissionStatus::denied;
    }
    return PermissionStatus::notDetermined;
}

QCoro::Task<PermissionStatus> LivePermissionsService::request(PermissionKind kind)
{
    // No desktop shows a permission prompt: do what can be done, then report the state.
    if (kind == PermissionKind::accessibility) {
        // The flag must be set before status() is read below; otherwise a first request that fails
        // would still resolve to notDetermined instead of denied.
        markAccessibilityRequested();
        // The returned bool is dropped on purpose of the flow here: the probe read that follows
        // decides the result, not whether the switch was accepted.
        m_probes.switchOnAccessibility();
    }
    const PermissionStatus result = status(kind);
    Log::permissions().info(QStringLiteral("Permission request for ") + rawValue(kind)
                            + QStringLiteral(" resolved: ") + rawValue(result));
    if (result != PermissionStatus::granted)
        Log::permissions().info(guidance(kind));
    co_return result;
}

void LivePermissionsService::openSystemSettings(PermissionKind kind)
{
    // Opening the settings counts as a request too, even if no settings program can be started, so
    // an ungranted state reads as denied from here on.
    if (kind == PermissionKind::accessibility)
        markAccessibilityRequested();
    for (const SettingsPage &page : settingsPages(kind)) {
        const QString program = QStandardPaths::findExecutable(page.program);
        // A program that is installed but fails to start does not end the search; the next page is
        // tried, and the error below is logged only when none started.
        if (!program.isEmpty() && QProcess::startDetached(program, page.arguments))
            return;
    }
    Log::permissions().error(QStringLiteral("No settings application for ") + rawValue(kind)
                             + QStringLiteral(". ") + guidance(kind));
}

QString LivePermissionsService::remedy(PermissionKind kind, PermissionStatus status) const
{
    if (status == PermissionStatus::granted)
        return {};
    if (kind == PermissionKind::microphone && status == PermissionStatus::denied)
        return MicrophoneAccess::remedy(MicrophoneAccess::State::NoSoundServer);
    return guidance(kind);
}

QString LivePermissionsService::guidance(PermissionKind kind)
{
    switch (kind) {
    case PermissionKind::microphone:
        return MicrophoneAccess::remedy(MicrophoneAccess::State::NoMicrophone);
    case PermissionKind::accessibility:
        return QStringLiteral("Turn on assistive technologies in your desktop's accessibility settings, then log "
                              "out and back in so that applications show their text fields to Quenvo.");
    case PermissionKind::inputMonitoring:
        return QStringLiteral("Global shortcuts need an X11 session (or XWayland). Log in to an X11 session "
                              "from your login screen.");
    }
    return {};
}

void LivePermissionsService::startMonitoring(std::function<void()> handler)
{
    {
        // The probes run while the lock is held, so status() and currentSnapshot() must not take
        // m_lock themselves: std::mutex is not recursive and the call would deadlock. A second
        // start replaces the handler and the baseline.
        std::lock_guard lock(m_lock);
        m_changeHandler = std::move(handler);
        m_lastSnapshot = currentSnapshot();
        m_monitoring = true;
    }
    // The watch must be created on the thread of m_context, because its notices arrive on the
    // thread that created it. From another thread the call is queued to m_context, and Qt drops it
    // if that object is destroyed first.
    if (QThread::currentThread() == m_context->thread())
        startWatching();
    else
        QMetaObject::invokeMethod(m_context.get(), [this] { startWatching(); }, Qt::QueuedConnection);
}

void LivePermissionsService::startWatching()
{
    {
        std::lock_guard lock(m_lock);
        // A queued start can run after stopMonitoring() was called; without this check it would
        // install a watch that nobody wants.
        if (!m_monitoring)
            return;
    }
    // Starting twice keeps the existing watch, since its callback reads the current handler
    // through tick(). Probes may leave the watch function empty, and then no notices come.
    if (!m_watch && m_probes.watch)
        m_watch = m_probes.watch([this] { maybeChanged(); });
}

void LivePermissionsService::maybeChanged()
{
    // Assigning the new timer replaces the pending one, so each notice restarts the wait. With
    // notices at 0, 100 and 200 ms, the states are read once, at about 450 ms.
    m_settleTimer = m_clock.singleShot(settleDelay, m_context.get(), [this] { tick(); });
}

void LivePermissionsService::stopMonitoring()
{
    {
        std::lock_guard lock(m_lock);
        // Clearing the handler under the lock takes effect at once, even when the cleanup below is
        // only queued: a tick that runs in between finds no handler and notifies nobody.
        m_changeHandler = nullptr;
        m_lastSnapshot.clear();
        m_monitoring = false;
    }
    auto stop = [this] {
        m_watch.reset();
        m_settleTimer.cancel();
    };
    if (QThread::currentThread() == m_context->thread())
        stop();
    else
        QMetaObject::invokeMethod(m_context.get(), stop, Qt::QueuedConnection);
}

LivePermissionsService::Snapshot LivePermissionsService::currentSnapshot()
{
    Snapshot snapshot;
    for (PermissionKind kind : allCases<PermissionKind>())
        snapshot.insert(kind, status(kind));
    return snapshot;
}

void LivePermissionsService::tick()
{
    // The probes are read before the lock is taken, so a slow one does not hold up a start or stop
    // on another thread.
    const Snapshot snapshot = currentSnapshot();
    bool changed = false;
    std::function<void()> handler;
    {
        std::lock_guard lock(m_lock);
        changed = snapshot != m_lastSnapshot;
        // The new snapshot becomes the baseline, so the next tick with the same states stays
        // silent. A state that changes and returns within the settle time is not reported either.
        if (changed)
            m_lastSnapshot = snapshot;
        handler = m_changeHandler;
    }
    if (changed && handler) {
        Log::permissions().info(QStringLiteral("Permission status changed; notifying observer."));
        // The handler is a copy and runs after the lock is released, so it may call
        // startMonitoring() or stopMonitoring() without deadlocking, or replace itself while it
        // runs.
        handler();
    }
}
