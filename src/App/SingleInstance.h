// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

/// Keeps one running Quenvo per user session. The first instance takes a
/// lock file beside the socket (atomically: of two launches at once only one
/// gets it) and listens on a local socket in the user's runtime folder; a
/// later launch finds the lock taken, reaches the first through the socket,
/// asks it to come forward and quits.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    /// `socketPath` empty: "quenvo.sock" in the user's runtime folder.
    explicit SingleInstance(QString socketPath = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    /// True when another instance holds the lock and took the request to come
    /// forward: this process should quit. Otherwise this process becomes the
    /// instance others reach (a lock and a socket left by a crash are
    /// replaced).
    bool forwardToRunningInstance();

    /// Where the socket lives.
    QString socketPath() const { return m_path; }

Q_SIGNALS:
    /// A later launch asked this instance to come forward.
    void activationRequested();

private:
    void listen();
    void acceptConnections();

    bool askToComeForward();

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
