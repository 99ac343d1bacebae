// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

class SileroVoiceActivityDetector;

/// One stretch of one speaker as the diarizer finds it.
struct DiarizedSegment {
    QString speakerId; ///< stable within one result
    float start = 0;   ///< seconds
    float end = 0;     ///< seconds
};

/// Tells speakers apart in 16 kHz mono audio: silero finds the speech, each
/// 1.5 s window (every 0.75 s) inside it is described by the mean and spread
/// of its MFCCs (standardised over the file), and the windows are clustered bottom-up (cosine distance,
/// average linkage) until the closest clusters are farther apart than a
/// voice change. Calls are serialised.
class SpeakerDiarizer
{
public:
    /// Takes the units processed and their total, from the working thread.
    using Progress = std::function<void(long long done, long long total)>;

    /// Loads the voice-activity network; throws std::runtime_error when it cannot.
    SpeakerDiarizer();
    ~SpeakerDiarizer();

    /// The speaker segments of `samples`, in time order. Throws
    /// std::runtime_error when the features cannot be computed.
    std::vector<DiarizedSegment> process(std::span<const float> samples, const Progress &progress);

    /// Cosine distance between clusters (of standardised features) beyond
    /// which they stay apart: windows of one voice scatter around 1, two
    /// voices lie near 2 from one another.
    static constexpr double mergeDistance = 1.2;

private:
    std::mutex m_mutex;
    std::unique_ptr<SileroVoiceActivityDetector> m_detector;
};
