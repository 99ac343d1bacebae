// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/FileTranscription/SpeechRegions.h"
#include "Services/Speech/RecognitionResult.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

class CepstralMean;
class PocketsphinxDecoder;
class SileroVoiceActivityDetector;

/// What one batch recognition gives.
struct BatchTranscription {
    QString text;                   ///< words joined by single blanks
    double audioDuration = 0.0;     ///< seconds of audio recognised
    double processingTime = 0.0;    ///< seconds spent recognising
    std::vector<WordTiming> words;  ///< every word with its times from the audio's start
};

/// How speech regions are grouped for the cepstral mean they are normalised
/// by. Regions less than `maxPause` seconds apart form a group while it spans
/// at most `maxLength` seconds; the group's mean is taken over its regions
/// played back to back, with at most `keptPause` seconds kept of each pause
/// between them. Every region is still decoded as a sentence of its own. A
/// `maxPause` of 0 normalises every region by its own mean.
struct UtteranceJoining {
    double maxPause = 0.0;
    double maxLength = 30.0;
    double keptPause = 0.3;

    /// What the recogniser uses unless told otherwise.
    static UtteranceJoining standard();
};

/// Speech regions normalised together: each of `regions` is decoded on its
/// own, all with the cepstral mean of `pieces`, stretches of the recording
/// [begin, end) in sample indices played back to back (the regions with the
/// pauses between them cut short).
struct RegionGroup {
    std::vector<SpeechRegion> regions;
    std::vector<std::pair<size_t, size_t>> pieces;
};

/// Recognises a whole 16 kHz mono recording with the recogniser of one batch
/// model folder: silero finds the speech, and each stretch of speech is
/// decoded as a sentence of its own, normalised together with its neighbours
/// as `UtteranceJoining` says (by default across short pauses, up to 15 s),
/// so long silences cost nothing.
/// Calls are serialised; a released recogniser refuses further work.
class BatchRecognizer
{
public:
    /// Takes a fraction from 0 to 1, from the recognising thread.
    using Progress = std::function<void(double)>;

    /// Loads the recogniser in `modelFolder` and the voice-activity network.
    /// Throws UserError or std::runtime_error with a readable message.
    explicit BatchRecognizer(const QString &modelFolder, UtteranceJoining joining = UtteranceJoining::standard());

    /// The groups `regions` (in order, not overlapping) make.
    static std::vector<RegionGroup> plan(const std::vector<SpeechRegion> &regions, const UtteranceJoining &joining);
    ~BatchRecognizer();

    /// The transcription of `samples`. Throws SpeechError on failure.
    BatchTranscription transcribe(std::span<const float> samples, const Progress &progress);

    /// Frees the models; waits for a running recognition first.
    void release();

private:
    /// The cepstral mean of `pieces` of `samples` played back to back.
    std::vector<float> meanOf(std::span<const float> samples, const std::vector<std::pair<size_t, size_t>> &pieces);
    /// One region's result, normalised by `mean` or, when it is empty, by
    /// its own.
    RecognitionResult decode(std::span<const int16_t> pcm, const std::vector<float> &mean);

    std::mutex m_mutex;
    std::unique_ptr<PocketsphinxDecoder> m_decoder;
    std::unique_ptr<CepstralMean> m_mean;
    std::unique_ptr<SileroVoiceActivityDetector> m_detector;
    UtteranceJoining m_joining;
};
