// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Pulse/RecordingPlayer.h"

#include <memory>
#include <vector>

class SoundOutput;

/// Decodes a recording with libsndfile (CAF, WAV, FLAC, Ogg… in any sample
/// format), mixes it down to mono 16-bit and plays it through a SoundOutput:
/// the process's PulseAudio output unless another is given.
class PulseRecordingPlayer final : public RecordingPlayer
{
public:
    /// Plays through `output`, or through a PulseSoundOutput of its own when null.
    explicit PulseRecordingPlayer(std::shared_ptr<SoundOutput> output = {});

    std::optional<double> play(quint64 id, const QString &path) override;
    void stop(quint64 id) override;

    /// The samples of the file at `path`, each frame the mean of its channels,
    /// with its sample rate; none when libsndfile cannot read it.
    struct Decoded
    {
        std::vector<double> samples;
        int sampleRate = 0;
    };
    static std::optional<Decoded> decode(const QString &path);

private:
    std::shared_ptr<SoundOutput> m_output;
};
