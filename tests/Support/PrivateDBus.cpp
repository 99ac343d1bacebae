// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateDBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Runs a dbus-daemon from a configuration written into the caller's folder. start() writes the
// file, launches the daemon and waits for its socket to appear; waitForName() then connects to
// that address and polls for an owner, so it needs a completed start(). Destruction goes through
// stop(), which does nothing when the daemon is not running.
PrivateDBus::~PrivateDBus()
{
    stop();
}

bool PrivateDBus::start(Type type, Activation activation, const QString &folder,
                        const QProcessEnvironment &environment)
{
    const bool session = type == Type::session;
    // The installed services' folders are listed only for a session bus that asks for them; a
    // system bus gets none, whichever activation is passed.
    const bool activated = session && activation == Activation::installed;
    const QString name = session ? u"session-bus"_s : u"system-bus"_s;
    const QString socket = folder + u'/' + name;
    const QByteArray config = "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n<busconfig><type>"
        + QByteArray(session ? "session" : "system") + "</type><listen>unix:path=" + socket.toUtf8()
        + "</listen><auth>EXTERNAL</auth>" + QByteArray(activated ? "<standard_session_servicedirs/>" : "")
        + "<policy context=\"default\"><allow user=\"*\"/>"
          "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
          "</policy></busconfig>\n";
    const QString configPath = folder + u'/' + name + u".conf"_s;
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
        m_error = u"cannot write the bus configuration"_s;
        return false;
    }
    // Flushes the configuration before the daemon reads it.
    file.close();
    m_daemon.setProcessEnvironment(environment);
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.start(u"dbus-daemon"_s, {u"--config-file="_s + configPath, u"--nofork"_s, u"--nopidfile"_s});
    m_address = u"unix:path="_s + socket;
    const QDeadlineTimer deadline(5000);
    // Checks every 20 ms for up to 5 s, and gives up sooner if the daemon exits, for instance
    // because it rejected its configuration.
    while (!QFile::exists(socket) && !deadline.hasExpired() && m_daemon.state() != QProcess::NotRunning)
        QThread::msleep(20);
    if (!QFile::exists(socket)) {
        // Allows the daemon's last words a moment to arrive; the merged channels bring its error
        // output into readAll().
        m_daemon.waitForReadyRead(100);
        m_error = u"dbus-daemon did not start: "_s + QString::fromLocal8Bit(m_daemon.readAll());
        return false;
    }
    ::chmod(QFile::encodeName(socket).constData(), 0777);
    return true;
}

void PrivateDBus::stop()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    // A daemon that ignores the polite request for 3 s is killed, then given 1 s to be reaped.
    if (!m_daemon.waitForFinished(3000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(1000);
    }
}

bool PrivateDBus::waitForName(const QString &name, int timeoutMs, const QProcess *owner) const
{
    const QString connectionName = u"private-bus-probe-"_s + m_address;
    bool owned = false;
    {
        // The handle lives in its own scope because a connection closes only after its last
        // reference is gone and its name has been disconnected.
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, connectionName);
        const QDeadlineTimer deadline(timeoutMs);
        // The name is looked up before the deadline is checked, so a connected bus is asked at
        // least once, even with a zero timeout.
        while (bus.isConnected() && !(owned = bus.interface()->isServiceRegistered(name).value())
               && !deadline.hasExpired() && !(owner && owner->state() == QProcess::NotRunning))
            QThread::msleep(50);
    }
    QDBusConnection::disconnectFromBus(connectionName);
    return owned;
}
