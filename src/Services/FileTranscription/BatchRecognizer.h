// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

/// Recognises a whole 16 kHz mono recording with the recogniser of one batch
/// model folder: silero finds the speech, and each stretch of speech (regions
/// joined across pauses under 2 s, at most 30 s) is decoded as one utterance,
/// so long silences cost nothing.
/// Calls are serialised; a released recogniser refuses further work.
class BatchRecognizer
{
public:
    /// Takes a fraction from 0 to 1, from the recognising thread.
    using Progress = std::function<void(double)>;

    /// Loads the recogniser in `modelFolder` and the voice-activity network.
    /// Throws UserError or std::runtime_error with a readable message.
    explicit BatchRecognizer(const QString &modelFolder);
    ~BatchRecognizer();

    /// The transcription of `samples`. Throws SpeechError on failure.
    BatchTranscription transcribe(std::span<const float> samples, const Progress &progress);

    /// Frees the models; waits for a running recognition first.
    void release();

private:
    std::mutex m_mutex;
    std::unique_ptr<PocketsphinxDecoder> m_decoder;
    std::unique_ptr<SileroVoiceActivityDetector> m_detector;
};
