// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/SingleInstance.h"

#include "Core/Logging/Log.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {
constexpr int connectTimeoutMs = 1000;
// How long a launch waits for the instance holding the lock to answer: it
// may have taken the lock a moment ago and not listen yet.
constexpr int answerTimeoutMs = 5000;
const QByteArray activateMessage = QByteArrayLiteral("activate\n");

QString defaultSocketPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + u"/quenvo.sock";
}
} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject *parent)
    : QObject(parent)
    , m_path(socketPath.isEmpty() ? defaultSocketPath() : std::move(socketPath))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::forwardToRunningInstance()
{
    m_lock = std::make_unique<QLockFile>(m_path + u".lock"_s);
    // Only a lock whose process is gone counts as stale, however old.
    m_lock->setStaleLockTime(0);
    const QDeadlineTimer deadline(answerTimeoutMs);
    while (!m_lock->tryLock(0)) {
        if (m_lock->error() != QLockFile::LockFailedError) {
            Log::app().error(u"Cannot take the single-instance lock; running without it."_s);
            break;
        }
        if (askToComeForward())
            return true;
        if (deadline.hasExpired()) {
            Log::app().error(u"The running Quenvo holds the lock but does not answer; starting anyway."_s);
            break;
        }
        QThread::msleep(20);
    }
    listen();
    return false;
}

bool SingleInstance::askToComeForward()
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    socket.write(activateMessage);
    socket.waitForBytesWritten(connectTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::listen()
{
    // This process holds the lock, so any socket file left there is from a
    // process that died without removing it.
    QLocalServer::removeServer(m_path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path)) {
        Log::app().error([&]() -> QString { return u"Cannot listen for later launches: "_s + m_server->errorString(); });
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *peer = m_server->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
            if (peer->readAll().startsWith(activateMessage.trimmed()))
                Q_EMIT activationRequested();
            peer->disconnectFromServer();
        });
    }
}
