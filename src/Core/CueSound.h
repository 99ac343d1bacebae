// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <memory>

class SoundOutput;

/// A short sound held in memory as WAV bytes, played through the
/// process-wide SoundOutput. Playing a sound that is still sounding starts it
/// again from the beginning once the caller has stopped it.
class CueSound
{
public:
    /// A sound of the given WAV bytes (16-bit PCM).
    explicit CueSound(QByteArray wav);

    /// The WAV bytes of the sound.
    const QByteArray &wav() const { return m_wav; }

    /// Starts playing the sound; does nothing when no output is installed.
    void play() const;
    /// Stops the sound if it is playing.
    void stop() const;

    /// Installs the output every CueSound plays through (the composition root
    /// does this once; tests install a fake). Null removes it.
    static void setOutput(std::shared_ptr<SoundOutput> output);
    /// The installed output, or null.
    static std::shared_ptr<SoundOutput> output();

private:
    QByteArray m_wav;
    quint64 m_id;
};
