// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

/// Where cue sounds are played: the desktop's sound server in the app, a
/// recording fake in tests. Calls may come from any thread.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    /// Starts playing `wav` (a 16-bit PCM WAV) as the sound `soundId`. A sound
    /// with that id that is still playing keeps playing alongside; callers
    /// stop it first when they want it to start over.
    virtual void play(quint64 soundId, const QByteArray &wav) = 0;

    /// Stops every playing instance of `soundId` at once.
    virtual void stop(quint64 soundId) = 0;
};
