// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Runs a session dbus-daemon whose socket and configuration lie in the caller's folder. start()
// writes the configuration, launches the daemon and returns once the socket exists; only then can
// waitForName() connect to the stored address and poll for a service. stop() may be called
// repeatedly, and destruction relies on it.
PrivateSessionBus::~PrivateSessionBus()
{
    stop();
}

// `error` must point to a string, since both failure paths write through it; on success it is left
// as it was.
bool PrivateSessionBus::start(const QString &folder, QString *error)
{
    const QString socket = QDir(folder).filePath(u"bus"_s);
    const QByteArray config = "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type><listen>unix:path="
        + socket.toUtf8()
        + "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/>"
          "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
          "</policy></busconfig>\n";
    const QString configPath = QDir(folder).filePath(u"bus.conf"_s);
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
        *error = u"cannot write the bus configuration"_s;
        return false;
    }
    // Buffered text has to reach the disk before the daemon opens the file.
    file.close();
    m_daemon.start(u"dbus-daemon"_s, {u"--config-file="_s + configPath, u"--nofork"_s, u"--nopidfile"_s});
    m_address = u"unix:path="_s + socket;
    const QDeadlineTimer deadline(5000);
    // The socket's appearance is the sign of readiness, looked for every 20 ms during at most 5 s.
    while (!QFile::exists(socket) && !deadline.hasExpired())
        QThread::msleep(20);
    if (!QFile::exists(socket)) {
        *error = u"dbus-daemon did not start: "_s + QString::fromLocal8Bit(m_daemon.readAllStandardError());
        return false;
    }
    ::chmod(QFile::encodeName(socket).constData(), 0777);
    return true;
}

void PrivateSessionBus::stop()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    // Waits 3 s for an orderly exit before killing, so stopping takes about 4 s at worst.
    if (!m_daemon.waitForFinished(3000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(1000);
    }
}

bool PrivateSessionBus::waitForName(const QString &name, int timeoutMs) const
{
    const QString connectionName = u"private-bus-probe-"_s + m_address;
    bool owned = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, connectionName);
        const QDeadlineTimer deadline(timeoutMs);
        // Ends on an owner, a lost connection or the deadline. The pauses block this thread
        // without running its event loop.
        while (bus.isConnected() && !(owned = bus.interface()->isServiceRegistered(name).value())
               && !deadline.hasExpired())
            QThread::msleep(50);
    }
    // Called after `bus` has gone out of scope, as a remaining handle would keep the connection
    // open; the next probe can then reuse the name.
    QDBusConnection::disconnectFromBus(connectionName);
    return owned;
}
