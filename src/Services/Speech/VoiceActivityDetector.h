// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

/// What a voice-activity detector carries from one chunk to the next.
struct VadStreamState {
    std::array<float, 2 * 128> modelState{}; ///< the network's recurrent state
    std::array<float, 64> context{};         ///< the last samples of the previous window
    bool speechInProgress = false;           ///< a speech segment is open
    int silentSamples = 0;                   ///< quiet samples since the segment's last loud window
};

/// The voice-activity detector role of the speech layer: analyses 16 kHz mono
/// audio in fixed chunks and carries a stream state between them. Calls on one
/// detector are serialised by the detector itself.
class VoiceActivityDetector
{
public:
    static constexpr int kSampleRate = 16000;
    static constexpr int kChunkSamples = 4096;

    virtual ~VoiceActivityDetector() = default;

    /// A fresh state with no speech in progress.
    virtual VadStreamState initialState() const { return {}; }

    /// Analyses exactly kChunkSamples samples after `state` and returns the
    /// state after them. Throws std::runtime_error when the analysis fails.
    virtual VadStreamState process(std::span<const float> chunk, const VadStreamState &state) = 0;
};
