// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PrivateDBus.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

/// A headless sway session for the Wayland tests: sway (which refuses to run
/// as root) runs as the unprivileged uid 65534 with a runtime folder and home
/// of its own, beside a D-Bus session bus that both uids may use, so that
/// the compositor's key bindings can call into the test. start() points the
/// test process's WAYLAND_DISPLAY, SWAYSOCK, DBUS_SESSION_BUS_ADDRESS and
/// session variables at them and drops DISPLAY (the session has no
/// XWayland). Stopped when destroyed.
class SwaySession
{
public:
    SwaySession() = default;
    ~SwaySession();
    SwaySession(const SwaySession &) = delete;
    SwaySession &operator=(const SwaySession &) = delete;

    /// Starts the bus and sway with `configLines` added to its configuration;
    /// false (with the reason in error()) when either did not come up.
    bool start(const QStringList &configLines = {});
    void stop();

    QString error() const { return m_error; }
    /// The environment a client of the session needs (this process's, with
    /// the session's variables).
    QProcessEnvironment environment() const;
    /// Runs `program` in the session and returns its standard output; empty
    /// on failure.
    QByteArray run(const QString &program, const QStringList &arguments, int timeoutMs = 5000) const;

private:
    bool startBus();
    bool startSway(const QStringList &configLines);

    std::unique_ptr<QTemporaryDir> m_dir;
    PrivateDBus m_bus;
    QProcess m_sway;
    QString m_busAddress;
    QString m_waylandDisplay;
    QString m_swaySocket;
    QString m_error;
};
