// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// A PulseAudio server of a test's own, with one virtual microphone (a null
/// sink "speaker" whose monitor is remapped into the default source "mic").
/// Tests that remove devices or stop the server use one, so the shared
/// session's server stays untouched. Stopped on destruction.
class PrivatePulseServer
{
public:
    PrivatePulseServer();
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer &) = delete;
    PrivatePulseServer &operator=(const PrivatePulseServer &) = delete;

    /// True once the server answers.
    bool isRunning() const;
    /// The libpulse server string ("unix:/…").
    QString server() const { return m_server; }
    QString sink() const { return QStringLiteral("speaker"); }
    QString source() const { return QStringLiteral("mic"); }

    /// Runs pactl against this server; true on success, its output in `output`.
    bool pactl(const QStringList &args, QString *output = nullptr) const;
    /// Plays a sound file into the sink and waits until it has been played.
    bool play(const QString &file) const;
    /// Removes the microphone, as when it is unplugged.
    bool unplugMicrophone() const;
    /// Ends the server.
    void stop();

private:
    QTemporaryDir m_dir;
    QString m_server;
    QProcess m_daemon;
    QProcess m_keepAwake;
};
