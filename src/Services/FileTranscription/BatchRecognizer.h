// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/FileTranscription/SpeechRegions.h"
#include "Services/Speech/WordTiming.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

class PocketsphinxDecoder;
class SileroVoiceActivityDetector;

/// What one batch recognition gives.
struct BatchTranscription {
    QString text;                   ///< words joined by single blanks
    double audioDuration = 0.0;     ///< seconds of audio recognised
    double processingTime = 0.0;    ///< seconds spent recognising
    std::vector<WordTiming> words;  ///< every word with its times from the audio's start
};

/// How speech regions become the utterances the recogniser decodes at once.
/// Regions less than `maxPause` seconds apart join while the utterance spans
/// at most `maxLength` seconds; of each pause inside an utterance at most
/// `keptPause` seconds of its audio are kept (the rest is cut out, and word
/// times are mapped back to the recording). A `maxPause` of 0 decodes every
/// region alone.
struct UtteranceJoining {
    double maxPause = 0.0;
    double maxLength = 30.0;
    double keptPause = 0.3;

    /// What the recogniser uses unless told otherwise.
    static UtteranceJoining standard();
};

/// One utterance to decode: stretches of the recording [begin, end) in
/// sample indices, in order, played back to back.
struct UtterancePlan {
    std::vector<std::pair<size_t, size_t>> pieces;

    /// The time in the recording of `seconds` into the joined audio.
    double recordingTime(double seconds) const;
};

/// Recognises a whole 16 kHz mono recording with the recogniser of one batch
/// model folder: silero finds the speech, and the stretches of speech are
/// decoded as utterances joined as `UtteranceJoining` says (by default across
/// short pauses, up to 15 s), so long silences cost nothing.
/// Calls are serialised; a released recogniser refuses further work.
class BatchRecognizer
{
public:
    /// Takes a fraction from 0 to 1, from the recognising thread.
    using Progress = std::function<void(double)>;

    /// Loads the recogniser in `modelFolder` and the voice-activity network.
    /// Throws UserError or std::runtime_error with a readable message.
    explicit BatchRecognizer(const QString &modelFolder, UtteranceJoining joining = UtteranceJoining::standard());

    /// The utterances `regions` (in order, not overlapping) make.
    static std::vector<UtterancePlan> plan(const std::vector<SpeechRegion> &regions, const UtteranceJoining &joining);
    ~BatchRecognizer();

    /// The transcription of `samples`. Throws SpeechError on failure.
    BatchTranscription transcribe(std::span<const float> samples, const Progress &progress);

    /// Frees the models; waits for a running recognition first.
    void release();

private:
    std::mutex m_mutex;
    std::unique_ptr<PocketsphinxDecoder> m_decoder;
    std::unique_ptr<SileroVoiceActivityDetector> m_detector;
    UtteranceJoining m_joining;
};
