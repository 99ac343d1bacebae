// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/PermissionsServiceProtocol.h"
#include "Core/Runtime/ClockTimer.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>
#include <mutex>

class Clock;

/// The permissions as Linux has them. Each counts as granted only when what
/// it guards really works: the microphone when the sound server offers one,
/// Accessibility when the accessibility bus is on and answers (so a password
/// field can be recognised), Input Monitoring when the X server accepts our
/// key grabs. Linux shows no permission prompts, so request() does what can be
/// done without one and logs what the user must do otherwise.
///
/// Monitoring listens for what may change a state (the sound server's source
/// notices, the accessibility switch on the session bus) instead of polling,
/// so an idle application stays asleep. After each such notice it reads the
/// three states again, once the notices have settled, on the thread that
/// created the service, and calls the observer once per change. Whether the
/// X server accepts key grabs does not change while the session lasts; it is
/// read again with the others (and when the application comes to the front).
class LivePermissionsService final : public PermissionsServiceProtocol
{
public:
    /// The checks behind the states; tests supply their own.
    struct Probes {
        std::function<PermissionStatus()> microphone;
        std::function<bool()> accessibilityWorks;
        std::function<bool()> keyGrabsWork;
        /// Switches the desktop's accessibility on; true when accepted.
        std::function<bool()> switchOnAccessibility;
        /// Starts watching for what may change a state: `maybeChanged` is
        /// called on the calling thread after each such event, until the
        /// returned object is destroyed.
        std::function<std::unique_ptr<QObject>(std::function<void()> maybeChanged)> watch;
    };

    /// The real checks on the system clock.
    LivePermissionsService();
    LivePermissionsService(Probes probes, Clock &clock);
    ~LivePermissionsService() override;

    PermissionStatus status(PermissionKind kind) override;
    QCoro::Task<PermissionStatus> request(PermissionKind kind) override;
    /// Starts the desktop's settings application at the matching page when one
    /// is installed; otherwise logs what to do.
    void openSystemSettings(PermissionKind kind) override;
    void startMonitoring(std::function<void()> handler) override;
    void stopMonitoring() override;
    /// The microphone: no sound server (denied) or no microphone on it
    /// (restricted); the other kinds: their guidance.
    QString remedy(PermissionKind kind, PermissionStatus status) const override;

    /// Whether password fields of other applications can be recognised now.
    static bool isAccessibilityTrustedLive();
    /// What the user must do to grant `kind` on this desktop.
    static QString guidance(PermissionKind kind);
    /// The real checks.
    static Probes liveProbes();

    /// How long notices must have been quiet before the states are read:
    /// a device change comes as a burst of them.
    static constexpr std::chrono::milliseconds settleDelay{250};

private:
    using Snapshot = QHash<PermissionKind, PermissionStatus>;

    Snapshot currentSnapshot();
    void tick();
    void startWatching();
    void maybeChanged();

    Probes m_probes;
    Clock &m_clock;
    std::unique_ptr<QObject> m_context; // lives on the creating thread

    std::mutex m_lock;
    std::unique_ptr<QObject> m_watch; // used on m_context's thread only
    ClockTimer m_settleTimer;         // used on m_context's thread only
    bool m_monitoring = false;
    std::function<void()> m_changeHandler;
    Snapshot m_lastSnapshot;
};
