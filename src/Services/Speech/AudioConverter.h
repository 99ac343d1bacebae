// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

struct soxr;

/// Turns captured audio of any rate and channel count into mono 32-bit float
/// samples at a fixed rate (16 kHz for the speech layer), with libsoxr.
///
/// Consecutive calls form one continuous stream: the resampler keeps its
/// history between buffers, so buffer edges leave no clicks and no samples
/// are lost. A change of input rate starts a new stream. Not thread-safe.
class AudioConverter
{
public:
    explicit AudioConverter(double targetRate = 16000.0);
    ~AudioConverter();
    AudioConverter(const AudioConverter &) = delete;
    AudioConverter &operator=(const AudioConverter &) = delete;

    /// Converts interleaved float samples (frames × channels values) at
    /// `sampleRate`. Channels are averaged. Returns the samples produced so
    /// far, possibly none; empty for an invalid rate or channel count.
    std::vector<float> convert(std::span<const float> interleaved, int channels, double sampleRate);

    /// Forgets the stream's history.
    void reset();

    /// The output rate.
    double targetRate() const { return m_targetRate; }

private:
    const double m_targetRate;
    double m_inputRate = 0;
    soxr *m_soxr = nullptr;
    std::vector<float> m_mono;
};
