// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Speech/RecognitionResult.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

/// A loaded streaming speech recogniser: audio goes in as it is captured,
/// partial hypotheses come out once per chunk of the latency variant, and
/// finish() gives the utterance's final text with word times.
///
/// Implementations run their calls one at a time (they lock internally), so
/// they may be called from any thread. Failures throw SpeechError.
class StreamingRecognizer
{
public:
    /// Receives each partial hypothesis, on the thread that fed the audio.
    using PartialHandler = std::function<void(const QString &text)>;

    virtual ~StreamingRecognizer() = default;

    /// Sets the receiver of partial hypotheses (empty: none).
    virtual void setPartialHandler(PartialHandler handler) = 0;

    /// The chunk length whose arrival publishes a partial hypothesis.
    virtual int chunkMs() const = 0;

    /// Adds 16 kHz mono samples (nominally -1 to 1) to the utterance.
    virtual void acceptAudio(std::span<const float> samples) = 0;

    /// Ends the utterance and gives its result. Audio fed afterwards starts
    /// a new utterance.
    virtual RecognitionResult finish() = 0;

    /// Forgets the utterance (audio, hypothesis); keeps the models.
    virtual void reset() = 0;

    /// Sets the language to transcribe (a language code, "auto" for any the
    /// model knows).
    virtual void setLanguage(const QString &code) = 0;

    /// The language detected in the last finished utterance, when the model
    /// detects one.
    virtual std::optional<QString> detectedLanguage() const = 0;

    /// Releases the models; the recogniser is unusable afterwards.
    virtual void cleanUp() = 0;
};
