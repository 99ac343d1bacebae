// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/LatencyPreset.h"
#include "Core/Models/ModelKind.h"
#include "Core/Models/TranscriptionEvent.h"
#include "Core/Runtime/BoundedStream.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class AudioConverter;
class LiveModelManager;
class SerialChain;
class SpeechToolkit;
class StreamingRecognizer;

/// On-device streaming recognition, one utterance at a time, over at most one
/// loaded recogniser (English for one latency, or multilingual for one
/// latency and language group).
///
/// Everything that touches the recogniser (prepare, session start, feed,
/// finish, cancel, unload) runs one operation after another on the engine's
/// own thread, in the order the calls arrive; a failure never blocks the
/// operations after it, and a caller that stops waiting does not cancel its
/// operation. isReady() and lastDetectedLanguage() answer from the
/// lock-guarded state at once. Events go to one stream that keeps the newest 64.
class LiveTranscriptionEngine
{
public:
    /// An engine that checks and fetches English model files through `models`
    /// and makes recognisers through `toolkit` (default: pocketsphinx over
    /// the models' store).
    explicit LiveTranscriptionEngine(std::shared_ptr<LiveModelManager> models,
                                     std::shared_ptr<SpeechToolkit> toolkit = {});
    ~LiveTranscriptionEngine();

    /// The event stream: partials while audio is fed, then the detected
    /// language and the final text when a session finishes; an error event
    /// for each failed feed.
    BoundedStream<TranscriptionEvent>::Ptr events() const { return m_events; }

    /// Makes a recogniser for the model, language and latency loaded and
    /// current. Throws EngineError; a failure keeps the previous recogniser.
    QCoro::Task<> prepare(ModelKind model, std::optional<QString> language, LatencyPreset latency);

    /// True when a recogniser of that kind and latency is loaded.
    QCoro::Task<bool> isReady(ModelKind model, LatencyPreset latency);

    /// Starts a new utterance. Throws EngineError::notPrepared when nothing is loaded.
    QCoro::Task<> startSession();

    /// Adds interleaved float audio of any rate and channel count to the
    /// utterance. Never throws: failures become error events.
    QCoro::Task<> feed(std::vector<float> interleaved, int channels, int sampleRate);

    /// Ends the utterance and gives its text (untrimmed). Throws EngineError.
    QCoro::Task<QString> finishSession();

    /// Abandons the utterance.
    QCoro::Task<> cancelSession();

    /// Releases the loaded recogniser.
    QCoro::Task<> unload();

    /// The language detected in the last finished session, if any.
    QCoro::Task<std::optional<QString>> lastDetectedLanguage();

private:
    struct LoadedEngine {
        ModelKind kind;
        std::shared_ptr<StreamingRecognizer> recognizer;
    };

    void prepareNow(ModelKind model, const std::optional<QString> &language, LatencyPreset latency);
    bool retarget(const LoadedEngine &loaded, ModelKind model, const QString &lang, LatencyPreset latency);
    void ensureEnglishFiles(LatencyPreset latency);
    LoadedEngine makeEnglish(LatencyPreset latency);
    LoadedEngine makeMultilingual(const std::optional<QString> &language, LatencyPreset latency);
    void install(const LoadedEngine &engine, LatencyPreset latency, const std::optional<QString> &language);
    void feedNow(const std::vector<float> &interleaved, int channels, int sampleRate);
    QString finishNow();
    void resetNow();
    void unloadNow();
    std::optional<LoadedEngine> loaded() const;
    void setDetected(std::optional<QString> code);
    void attachPartials(StreamingRecognizer &recognizer);

    std::shared_ptr<LiveModelManager> m_models;
    std::shared_ptr<SpeechToolkit> m_toolkit;
    BoundedStream<TranscriptionEvent>::Ptr m_events;

    mutable std::mutex m_lock;
    std::optional<LoadedEngine> m_loaded;
    std::optional<QString> m_detectedLanguageCode;
    std::optional<LatencyPreset> m_loadedLatency;
    std::optional<QString> m_loadedLanguage;

    std::unique_ptr<AudioConverter> m_converter; // chain thread only
    std::unique_ptr<SerialChain> m_chain;
};
