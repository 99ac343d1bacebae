// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Speech/VoiceActivityDetector.h"

#include <QString>

#include <memory>
#include <mutex>

/// VoiceActivityDetector on the silero VAD v5 network through ONNX Runtime.
///
/// Each chunk is analysed in 512-sample windows; a window whose speech
/// probability reaches the threshold opens (or keeps) a speech segment, and
/// the segment closes after 100 ms of windows below threshold − 0.15.
class SileroVoiceActivityDetector final : public VoiceActivityDetector
{
public:
    /// Loads the network from `modelPath`; throws std::runtime_error with a
    /// readable message when it cannot. `threshold` is used as given.
    SileroVoiceActivityDetector(const QString &modelPath, float threshold);
    ~SileroVoiceActivityDetector() override;

    VadStreamState process(std::span<const float> chunk, const VadStreamState &state) override;

    /// The speech probability of one 512-sample window after `state`, which
    /// is advanced. For measurements and tests of the network itself.
    float windowProbability(std::span<const float, 512> window, VadStreamState &state);

    /// Where the weights are: beside an installed program, else where the
    /// setup script unpacked them at build time.
    static QString defaultModelPath();

private:
    struct Session;
    std::unique_ptr<Session> m_session;
    const float m_threshold;
    std::mutex m_mutex;
};
