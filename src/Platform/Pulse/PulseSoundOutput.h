// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/SoundOutput.h"

#include <memory>
#include <vector>

struct pa_context;
struct pa_threaded_mainloop;

/// Plays cue sounds on the desktop's sound server through libpulse (which
/// PipeWire desktops serve too). Each play opens a short playback stream on
/// the default sink, writes the whole sound, drains it and closes it; stop
/// cuts the stream at once. Connects on first use and again after the
/// server went away. Failures are logged and the sound is skipped.
class PulseSoundOutput final : public SoundOutput
{
public:
    PulseSoundOutput();
    ~PulseSoundOutput() override;

    PulseSoundOutput(const PulseSoundOutput &) = delete;
    PulseSoundOutput &operator=(const PulseSoundOutput &) = delete;

    void play(quint64 soundId, const QByteArray &wav) override;
    void stop(quint64 soundId) override;

    struct Playback;

private:
    bool ensureConnected();
    void finish(Playback *playback);

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    std::vector<std::unique_ptr<Playback>> m_playing; // guarded by the loop's lock
};
