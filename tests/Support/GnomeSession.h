// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PrivateDBus.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>

/// A headless GNOME Shell session for the GNOME tests: throw-away system and
/// session buses, GNOME Shell on a virtual monitor without XWayland, the
/// settings daemon's media-keys part (it runs custom shortcuts), and the
/// desktop portal with its GNOME backend, all started by path with a home,
/// configuration folder and runtime folder of the session's own. start()
/// points this process's WAYLAND_DISPLAY, DISPLAY, DBUS_SESSION_BUS_ADDRESS,
/// XDG_CONFIG_HOME, XDG_RUNTIME_DIR and session variables at them (call it
/// before anything reads settings through GLib). Stopped when destroyed.
class GnomeSession
{
public:
    GnomeSession() = default;
    ~GnomeSession();
    GnomeSession(const GnomeSession &) = delete;
    GnomeSession &operator=(const GnomeSession &) = delete;

    enum class X11 { none, xwayland };

    /// False (with the reason in error()) when a part did not come up.
    /// With `x11` xwayland the shell also runs XWayland, as a user's
    /// session does, for X11 clients and the clipboard they share.
    bool start(X11 x11 = X11::none);
    void stop();

    QString error() const { return m_error; }
    /// The environment a client of the session needs.
    QProcessEnvironment environment() const { return m_env; }
    /// Runs `program` in the session; its standard output, empty on failure.
    QByteArray run(const QString &program, const QStringList &arguments, int timeoutMs = 5000) const;
    /// The portal's GNOME backend, which shows the consent dialogs.
    qint64 portalBackendPid() const { return m_portalBackend.processId(); }

private:
    bool startShell(X11 x11);
    bool tryShell(X11 x11);
    bool leaveOverview();
    bool startPart(QProcess &process, const QString &program, const QStringList &arguments,
                   const QString &busName);

    std::unique_ptr<QTemporaryDir> m_dir;
    PrivateDBus m_systemBus;
    PrivateDBus m_sessionBus;
    QProcessEnvironment m_env;
    QProcess m_shell;
    QProcess m_mediaKeys;
    QProcess m_permissionStore;
    QProcess m_portalBackend;
    QProcess m_portal;
    QString m_error;
};
