// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PrivateDBus.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

/// A headless KDE Plasma Wayland session for the tests: KWin
/// (`kwin_wayland --virtual`, a copy of the binary, whose file capability a
/// container may refuse) on a private D-Bus session bus, with the desktop
/// portal and its KDE backend started by path from the unpacked packages
/// (scripts/deps.d/31-portal-kde.sh), so that no portal is activatable anywhere
/// else. KWin trusts the programs given to start() with its fake-input and
/// window-list protocols through desktop entries in the session's own data
/// folder, as it trusts an installed application.
///
/// start() points the test process's WAYLAND_DISPLAY (a full path),
/// DBUS_SESSION_BUS_ADDRESS and session variables at the session and drops
/// DISPLAY (no XWayland); its own home folders stay. stop() gives them back.
/// Stopped when destroyed.
class KwinSession
{
public:
    KwinSession() = default;
    ~KwinSession();
    KwinSession(const KwinSession &) = delete;
    KwinSession &operator=(const KwinSession &) = delete;

    /// Starts the bus, KWin (trusting `trustedPrograms`, absolute paths) and,
    /// with `portals`, the portal; false with the reason in error().
    bool start(const QStringList &trustedPrograms, bool portals = true);
    void stop();
    /// Stops the portal only (a session whose portal went away).
    void stopPortal();

    QString error() const { return m_error; }
    QProcessEnvironment environment() const;
    QString busAddress() const { return m_bus.address(); }
    /// Runs `program` in the session; its standard output, empty on failure.
    QByteArray run(const QString &program, const QStringList &arguments, int timeoutMs = 5000) const;

private:
    bool trust(const QStringList &programs);
    bool startKwin();
    bool startPortal();
    bool startProcess(QProcess &process, const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &env);

    std::unique_ptr<QTemporaryDir> m_dir;
    PrivateDBus m_bus;
    QProcess m_kwin;
    QProcess m_portalBackend;
    QProcess m_portal;
    QString m_socket;
    std::optional<QProcessEnvironment> m_saved;
    QString m_error;
};
