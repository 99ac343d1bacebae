// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <span>
#include <vector>

/// One stretch of one speaker as the diarizer finds it.
struct DiarizedSegment {
    QString speakerId; ///< stable within one result
    float start = 0;   ///< seconds
    float end = 0;     ///< seconds
};

/// What file transcription asks of a diarizer: who speaks when in a whole
/// 16 kHz mono recording. SpeakerDiarizer is the real one.
class SpeakerDiarization
{
public:
    /// Takes the units processed and their total, from the working thread.
    using Progress = std::function<void(long long done, long long total)>;

    virtual ~SpeakerDiarization() = default;

    /// The speaker segments of `samples`, in time order. Throws
    /// std::exception when it cannot tell them.
    virtual std::vector<DiarizedSegment> process(std::span<const float> samples, const Progress &progress) = 0;
};
