// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/FileTranscription/SpeakerDiarization.h"

#include <memory>
#include <mutex>

class SileroVoiceActivityDetector;

/// Tells speakers apart in 16 kHz mono audio: silero finds the speech, each
/// 1.5 s window (every 0.75 s) inside it is described by the mean and spread
/// of its MFCCs (standardised over the file), and the windows are clustered bottom-up (cosine distance,
/// average linkage) until the closest clusters are farther apart than a
/// voice change. Calls are serialised.
class SpeakerDiarizer final : public SpeakerDiarization
{
public:
    /// Loads the voice-activity network; throws std::runtime_error when it cannot.
    SpeakerDiarizer();
    ~SpeakerDiarizer() override;

    /// The speaker segments of `samples`, in time order. Throws
    /// std::runtime_error when the features cannot be computed.
    std::vector<DiarizedSegment> process(std::span<const float> samples, const Progress &progress) override;

    /// Cosine distance between clusters (of standardised features) beyond
    /// which they stay apart: windows of one voice scatter around 1, two
    /// voices lie near 2 from one another.
    static constexpr double mergeDistance = 1.2;

private:
    std::mutex m_mutex;
    std::unique_ptr<SileroVoiceActivityDetector> m_detector;
};
