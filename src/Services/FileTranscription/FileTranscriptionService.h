// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/FileTranscriptionServiceProtocol.h"
#include "Services/FileTranscription/FFmpegConverter.h"
#include "Services/FileTranscription/MediaDecoder.h"

#include <QThreadPool>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class BatchRecognizer;
class SpeakerDiarizer;
class SpeechModelStore;

/// The file-transcription service of one job queue: decoding with the FFmpeg
/// libraries (the `ffmpeg` program as the last resort), batch recognition with
/// the batch model of the chosen kind, and speaker labels from our diarizer.
///
/// `m_lock` guards only the two caches and is never held across a load; a
/// separate load lock makes concurrent first loads wait for one another, so a
/// model is loaded once however many callers ask for it at the same time.
class FileTranscriptionService final : public FileTranscriptionServiceProtocol
{
public:
    /// A service reading batch models through `store` (the default: the
    /// user's models folder and the public hub) and converting with `converter`.
    /// Removes converter outputs a previous run left behind.
    explicit FileTranscriptionService(std::shared_ptr<SpeechModelStore> store = {},
                                      FFmpegConverter converter = FFmpegConverter());
    /// Stops a running converter and waits for the worker threads.
    ~FileTranscriptionService() override;

    bool batchModelExists(ModelKind kind) const override;
    QCoro::Task<> downloadBatchModel(ModelKind kind, FractionProgress progress) override;
    bool modelsResident(ModelKind kind, bool diarize) const override;
    QCoro::Task<> prepareModels(ModelKind kind, bool diarize) override;
    QCoro::Task<FileTranscriptionResult> transcribe(QString path, ModelKind model, std::optional<QString> language,
                                                    bool diarize, StageProgress progress) override;
    void cancelConversions() override;

    /// The whole transcription, blocking; what transcribe() runs on a worker.
    FileTranscriptionResult transcribeNow(const QString &path, ModelKind model, const std::optional<QString> &language,
                                          bool diarize, const StageProgress &progress);

    /// The samples of `path` at 16 kHz mono, through the fall-backs; blocking.
    /// Throws FileTranscriptionError.
    std::vector<float> decodeToMono16k(const QString &path, const MediaDecoder::Progress &progress) const;

    /// The language a result reports: "en" for English; for multilingual the
    /// code as given, none for absent, empty or "auto".
    static std::optional<QString> resultLanguage(ModelKind model, const std::optional<QString> &language);

private:
    std::shared_ptr<BatchRecognizer> asrManager(ModelKind kind);
    std::shared_ptr<SpeakerDiarizer> diarizerManager();
    std::vector<TranscriptSegment> diarizedSegments(const std::vector<float> &samples, const QString &text,
                                                    const std::vector<struct TokenTiming> &tokens, double duration,
                                                    const StageProgress &progress);

    template<typename Job>
    auto onWorker(Job job) -> QCoro::Task<std::invoke_result_t<Job>>;

    struct LoadedASR {
        ModelKind kind;
        std::shared_ptr<BatchRecognizer> manager;
    };

    std::shared_ptr<SpeechModelStore> m_store;
    FFmpegConverter m_converter;
    std::atomic<bool> m_stopConversions{false};
    mutable std::mutex m_lock;
    std::optional<LoadedASR> m_loadedASR;
    std::shared_ptr<SpeakerDiarizer> m_diarizer;
    std::mutex m_loadLock;
    QThreadPool m_pool;
};
