// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

/// Keeps one running Quenvo per user session. The first instance listens on a
/// local socket in the user's runtime folder; a later launch finds it there,
/// asks it to come forward and quits.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    /// `socketPath` empty: "quenvo.sock" in the user's runtime folder.
    explicit SingleInstance(QString socketPath = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    /// True when another instance answered and took the request to come
    /// forward: this process should quit. Otherwise this process becomes the
    /// instance others reach (a stale socket left by a crash is replaced).
    bool forwardToRunningInstance();

    /// Where the socket lives.
    QString socketPath() const { return m_path; }

Q_SIGNALS:
    /// A later launch asked this instance to come forward.
    void activationRequested();

private:
    void listen();
    void acceptConnections();

    QString m_path;
    QLocalServer *m_server = nullptr;
};
