// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

/// A D-Bus session bus of a test's own, in a folder the test gives: any uid
/// may connect (a compositor running as another user calls into the test),
/// and nothing is started by activation, so that only what the test starts
/// answers on it. Stopped when destroyed.
class PrivateSessionBus
{
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    /// Starts dbus-daemon with its socket in `folder`; false with the reason
    /// in `error` when it did not come up.
    bool start(const QString &folder, QString *error);
    void stop();

    /// The DBUS_SESSION_BUS_ADDRESS of the bus.
    QString address() const { return m_address; }
    /// Waits until `name` has an owner on the bus.
    bool waitForName(const QString &name, int timeoutMs) const;

private:
    QProcess m_daemon;
    QString m_address;
};
