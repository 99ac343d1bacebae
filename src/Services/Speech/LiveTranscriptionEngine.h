// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/TranscriptionEngineProtocol.h"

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
class LiveTranscriptionEngine : public TranscriptionEngineProtocol
{
public:
    /// An engine that checks and fetches English model files through `models`
    /// and makes recognisers through `toolkit` (default: pocketsphinx over
    /// the models' store).
    explicit LiveTranscriptionEngine(std::shared_ptr<LiveModelManager> models,
                                     std::shared_ptr<SpeechToolkit> toolkit = {});
    ~LiveTranscriptionEngine() override;

    /// The model manager the engine checks and fetches English files through.
    std::shared_ptr<LiveModelManager> models() const { return m_models; }

    BoundedStream<TranscriptionEvent>::Ptr events() override { return m_events; }
    /// A failure keeps the previously loaded recogniser. A multilingual
    /// recogniser is re-targeted in place only within its language group;
    /// a language of another group loads that group's model.
    QCoro::Task<> prepare(ModelKind model, std::optional<QString> language, LatencyPreset latency) override;
    QCoro::Task<bool> isReady(ModelKind model, LatencyPreset latency) override;
    QCoro::Task<> startSession() override;
    /// Audio of any rate and channel count; it is converted to what the
    /// recogniser takes. Failures become error events.
    QCoro::Task<> feed(AudioBuffer buffer) override;
    /// The text as the recogniser gave it (untrimmed, maybe empty).
    QCoro::Task<QString> finishSession() override;
    QCoro::Task<> cancelSession() override;
    QCoro::Task<> unload() override;
    QCoro::Task<std::optional<QString>> lastDetectedLanguage() override;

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
    void feedNow(const AudioBuffer &buffer);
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
