// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Pulse/MicrophoneAccess.h"

#include "Platform/Pulse/PulseCaptureBackend.h"

#include <algorithm>

// Turns one snapshot of the backend's sources into a state, testing reachability first because an
// unreachable server also gives an empty list, and maps each state to advice for the user.
MicrophoneAccess::State MicrophoneAccess::check(CaptureBackend &backend)
{
    const CaptureSourceList list = backend.sources();
    if (!list.serverReachable)
        return State::NoSoundServer;
    const bool anyMicrophone = std::any_of(list.sources.begin(), list.sources.end(),
                                           [](const CaptureSource &source) { return !source.isMonitor; });
    return anyMicrophone ? State::Granted : State::NoMicrophone;
}

// The backend lives only for this call; its destructor disconnects and ends its thread.
MicrophoneAccess::State MicrophoneAccess::check()
{
    PulseCaptureBackend backend;
    return check(backend);
}

QString MicrophoneAccess::remedy(State state)
{
    switch (state) {
    case State::Granted:
        return {};
    case State::NoSoundServer:
        return QStringLiteral("Make sure your desktop's sound server (PulseAudio or PipeWire) is running, then try again.");
    case State::NoMicrophone:
        return QStringLiteral("Connect a microphone and check that it is enabled in your desktop's sound settings, then try again.");
    }
    // Reached only by a value outside the enum; having no default case lets the compiler warn
    // about an unhandled state.
    return {};
}
