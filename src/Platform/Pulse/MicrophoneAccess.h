// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CaptureBackend;

/// The microphone "permission" as Linux has it: no prompt exists, so access
/// counts as granted when a sound server answers and offers at least one
/// microphone (a source that is not the monitor of an output).
class MicrophoneAccess
{
public:
    enum class State {
        Granted,       ///< a server answered and lists a microphone
        NoSoundServer, ///< no PulseAudio (or PipeWire) server answered
        NoMicrophone,  ///< the server lists no microphone
    };

    /// Asks `backend` for its sources; blocks for at most a few seconds.
    static State check(CaptureBackend &backend);

    /// Asks the session's sound server through a short-lived connection.
    static State check();

    /// What the user can do about `state`, for the banner; empty when granted.
    static QString remedy(State state);
};
