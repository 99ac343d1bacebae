// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/VADServiceProtocol.h"
#include "Core/Runtime/SerialChain.h"
#include "Services/Speech/AudioConverter.h"
#include "Services/Speech/VoiceActivityDetector.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

/// Voice-activity detection for the trailing-silence auto-stop: captured
/// audio is resampled to 16 kHz mono, cut into chunks of 4096 samples (the
/// rest carried to the next buffer) and each chunk is flagged voiced or not.
/// Silence is counted in steps of 0.256 s per silent chunk once speech has
/// been heard.
///
/// Every operation runs on the service's own thread, one after another, so a
/// reset or prepare is never overwritten by a buffer analysed before it.
class LiveVADService final : public VADServiceProtocol
{
public:
    static constexpr double kSilenceStep = double(VoiceActivityDetector::kChunkSamples) / VoiceActivityDetector::kSampleRate;

    /// Builds a detector for a clamped threshold; throws std::exception when it cannot.
    using DetectorFactory = std::function<std::unique_ptr<VoiceActivityDetector>(float threshold)>;

    /// Uses `factory` to load detectors; without one, silero VAD.
    explicit LiveVADService(DetectorFactory factory = {});
    ~LiveVADService() override;

    QCoro::Task<> prepare(double threshold) override;
    QCoro::Task<bool> process(AudioBuffer buffer) override;
    QCoro::Task<double> trailingSilenceSeconds() override;
    QCoro::Task<> reset() override;
    QCoro::Task<> unload() override;

    /// The threshold clamped into 0.05…0.95.
    static float clampThreshold(double threshold);

private:
    bool analyse(const AudioBuffer &buffer);
    void clearState();

    DetectorFactory m_factory;
    std::mutex m_mutex; // guards every field below
    std::unique_ptr<VoiceActivityDetector> m_detector;
    AudioConverter m_converter;
    std::vector<float> m_leftover;
    VadStreamState m_streamState;
    double m_trailingSilence = 0;
    bool m_lastChunkVoiced = false;
    bool m_hasDetectedSpeech = false;
    std::unique_ptr<SerialChain> m_chain;
};
