// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

/// A throw-away D-Bus daemon for a test's own desktop session, listening on
/// a socket in a folder of the test's. Any uid may connect and eavesdrop (a
/// compositor running as another user calls into the test; GNOME Shell's
/// start-up waits on eavesdropping). Stopped when destroyed.
class PrivateDBus
{
public:
    enum class Type { session, system };
    /// Whether the bus may start the services installed on the system (dconf,
    /// the accessibility bus) when they are called, or only what the test
    /// starts answers on it.
    enum class Activation { installed, none };

    PrivateDBus() = default;
    ~PrivateDBus();
    PrivateDBus(const PrivateDBus &) = delete;
    PrivateDBus &operator=(const PrivateDBus &) = delete;

    /// Starts the daemon with its socket and configuration in `folder`;
    /// activated services inherit `environment`. False (with the reason in
    /// error()) when it did not come up.
    bool start(Type type, Activation activation, const QString &folder,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    void stop();

    /// "unix:path=…"
    QString address() const { return m_address; }
    QString error() const { return m_error; }
    /// Waits until `name` has an owner on the bus; gives up early when
    /// `owner` (the process expected to take it) has ended.
    bool waitForName(const QString &name, int timeoutMs, const QProcess *owner = nullptr) const;

private:
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};
