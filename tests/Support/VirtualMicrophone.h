// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// A private virtual microphone on the test session's PulseAudio server: a
/// null sink whose monitor is remapped into a source. Tests that play into or
/// remove a microphone use their own, so tests running side by side never hear
/// each other. Unloaded on destruction.
class VirtualMicrophone
{
public:
    /// Creates the pair with names derived from `tag`; check isValid().
    explicit VirtualMicrophone(const QString &tag);
    ~VirtualMicrophone();
    VirtualMicrophone(const VirtualMicrophone &) = delete;
    VirtualMicrophone &operator=(const VirtualMicrophone &) = delete;

    bool isValid() const { return m_sinkModule >= 0 && m_sourceModule >= 0; }
    QString sink() const { return m_sink; }     ///< play into this
    QString source() const { return m_source; } ///< capture from this

    /// Plays a sound file into the sink and waits until it has been played.
    bool play(const QString &file) const;

    /// Removes the source (the sink stays), as when a microphone is unplugged.
    bool unplug();

    /// Runs `pactl args…`; true when it succeeded, its output in `output`.
    static bool pactl(const QStringList &args, QString *output = nullptr);

private:
    QString m_sink;
    QString m_source;
    int m_sinkModule = -1;
    int m_sourceModule = -1;
    qint64 m_keepAwake = 0; // pid of the silent stream that keeps the monitor running
};
