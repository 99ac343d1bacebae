// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/FileTranscriptionServiceProtocol.h"
#include "Services/FileTranscription/FFmpegConverter.h"
#include "Services/FileTranscription/MediaDecoder.h"

#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class BatchRecognizer;
class SpeakerDiarization;
class SpeechModelStore;

/// The file-transcription service of one job queue: decoding with the FFmpeg
/// libraries (the `ffmpeg` program as the last resort), batch recognition with
/// the batch model of the chosen kind (for the multilingual kind, the model of
/// the language's group), and speaker labels from our diarizer.
///
/// `m_lock` guards only the two caches and is never held across a load; a
/// separate load lock makes concurrent first loads wait for one another, so a
/// model is loaded once however many callers ask for it at the same time.
class FileTranscriptionService final : public FileTranscriptionServiceProtocol
{
public:
    /// Makes the diarizer when speakers are first asked for; throws when
    /// its models cannot be loaded.
    using DiarizerFactory = std::function<std::shared_ptr<SpeakerDiarization>()>;

    /// A service reading batch models through `store` (the default: the
    /// user's models folder and the public hub), converting with `converter`
    /// and telling speakers apart with what `diarizers` makes (the default:
    /// SpeakerDiarizer). Removes converter outputs a previous run left behind.
    explicit FileTranscriptionService(std::shared_ptr<SpeechModelStore> store = {},
                                      FFmpegConverter converter = FFmpegConverter(),
                                      DiarizerFactory diarizers = {});
    /// Stops a running converter and waits for the worker threads.
    ~FileTranscriptionService() override;

    bool batchModelObtainable(ModelKind kind) const override;
    bool batchModelExists(ModelKind kind, const std::optional<QString> &language) const override;
    QCoro::Task<> downloadBatchModel(ModelKind kind, std::optional<QString> language,
                                     FractionProgress progress) override;
    bool modelsResident(ModelKind kind, const std::optional<QString> &language, bool diarize) const override;
    QCoro::Task<> prepareModels(ModelKind kind, std::optional<QString> language, bool diarize) override;
    QCoro::Task<FileTranscriptionResult> transcribe(QString path, ModelKind model, std::optional<QString> language,
                                                    bool diarize, StageProgress progress) override;
    void cancelConversions() override;

    /// The whole transcription, blocking; what transcribe() runs on a worker.
    FileTranscriptionResult transcribeNow(const QString &path, ModelKind model, const std::optional<QString> &language,
                                          bool diarize, const StageProgress &progress);

    /// The samples of `path` at 16 kHz mono, through the fall-backs; blocking.
    /// Throws FileTranscriptionError.
    std::vector<float> decodeToMono16k(const QString &path, const MediaDecoder::Progress &progress) const;

    /// The language the multilingual model is told: the two-letter code of
    /// `language` ("de-DE" gives "de") when it is one of the languages that
    /// model takes a hint for, else none.
    static std::optional<QString> languageHint(const std::optional<QString> &language);

    /// The speed of a recognition: seconds of audio per second of work; 0
    /// when no work time was measured.
    static double realTimeFactor(double audioSeconds, double processingSeconds);

    /// The language a result reports: "en" for English; for multilingual the
    /// code as given, none for absent, empty or "auto".
    static std::optional<QString> resultLanguage(ModelKind model, const std::optional<QString> &language);

private:
    /// The code the batch store chooses the model folder by: the hint, or
    /// "auto" (the general model) without one.
    static QString modelLanguage(ModelKind kind, const std::optional<QString> &language);
    /// The folder of the batch model that recognises `language` with `kind`.
    QString modelFolder(ModelKind kind, const std::optional<QString> &language) const;
    std::shared_ptr<BatchRecognizer> asrManager(ModelKind kind, const std::optional<QString> &language);
    std::shared_ptr<SpeakerDiarization> diarizerManager();
    std::vector<TranscriptSegment> diarizedSegments(const std::vector<float> &samples, const QString &text,
                                                    const std::vector<struct TokenTiming> &tokens, double duration,
                                                    const StageProgress &progress);

    template<typename Job>
    auto onWorker(Job job) -> QCoro::Task<std::invoke_result_t<Job>>;

    struct LoadedASR {
        QString folder;
        std::shared_ptr<BatchRecognizer> manager;
    };

    std::shared_ptr<SpeechModelStore> m_store;
    FFmpegConverter m_converter;
    DiarizerFactory m_diarizers;
    std::atomic<bool> m_stopConversions{false};
    mutable std::mutex m_lock;
    std::optional<LoadedASR> m_loadedASR;
    std::shared_ptr<SpeakerDiarization> m_diarizer;
    std::mutex m_loadLock;
    QThreadPool m_pool;
};
