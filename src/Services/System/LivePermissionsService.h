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
/// Monitoring polls the three states every 2 s on the thread that created the
/// service and calls the observer once per change.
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

    /// Interval of the poll while monitoring.
    static constexpr std::chrono::milliseconds pollInterval{2000};

private:
    using Snapshot = QHash<PermissionKind, PermissionStatus>;

    Snapshot currentSnapshot();
    void tick();
    void scheduleTimer();

    Probes m_probes;
    Clock &m_clock;
    std::unique_ptr<QObject> m_context; // lives on the creating thread

    std::mutex m_lock;
    ClockTimer m_monitorTimer;
    std::function<void()> m_changeHandler;
    Snapshot m_lastSnapshot;
};
