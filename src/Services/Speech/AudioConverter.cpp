// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/AudioConverter.h"

#include <soxr.h>

#include <cmath>

// Averages interleaved channels into the reusable m_mono buffer, then resamples that to the target
// rate through one soxr stream kept across calls. The stream is made by the first convert() that
// needs it and replaced when a resampled buffer comes at another rate.
AudioConverter::AudioConverter(double targetRate)
    : m_targetRate(targetRate)
{
}

AudioConverter::~AudioConverter()
{
    reset();
}

void AudioConverter::reset()
{
    if (m_soxr)
        soxr_delete(m_soxr);
    m_soxr = nullptr;
    // No valid input rate is 0, so the next resampled buffer opens a new stream.
    m_inputRate = 0;
}

std::vector<float> AudioConverter::convert(std::span<const float> interleaved, int channels, double sampleRate)
{
    // Written as a negation so that NaN, which compares false with everything, is rejected too.
    if (channels <= 0 || !(sampleRate > 0) || !std::isfinite(sampleRate))
        return {};
    // The division drops an incomplete last frame: 7 values in 2 channels give 3 frames.
    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    m_mono.resize(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += interleaved[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        m_mono[f] = sum / static_cast<float>(channels);
    }
    if (sampleRate == m_targetRate)
        return m_mono;

    if (!m_soxr || sampleRate != m_inputRate) {
        reset();
        const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
        const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
        soxr_error_t error = nullptr;
        m_soxr = soxr_create(sampleRate, m_targetRate, 1, &error, &io, &quality, nullptr);
        if (error || !m_soxr) {
            reset();
            return {};
        }
        m_inputRate = sampleRate;
    }
    // 480 frames from 48000 to 16000 Hz need 160 places, plus 64 spare for samples the resampler
    // held back from earlier calls.
    std::vector<float> out(static_cast<size_t>(std::ceil(frames * m_targetRate / sampleRate)) + 64);
    size_t consumed = 0;
    size_t produced = 0;
    if (soxr_process(m_soxr, m_mono.data(), frames, &consumed, out.data(), out.size(), &produced) != nullptr)
        return {};
    // The filter delays its output, so a call may produce fewer samples than the estimate, or
    // none.
    out.resize(produced);
    return out;
}
