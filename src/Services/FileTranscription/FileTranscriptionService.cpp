// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/FileTranscription/FileTranscriptionService.h"

#include "Core/Support/UserError.h"
#include "Services/FileTranscription/BatchRecognizer.h"
#include "Services/FileTranscription/SpeakerAlignment.h"
#include "Services/FileTranscription/SpeakerDiarizer.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/SpeechModelStore.h"

#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QPromise>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using Stage = FileTranscriptionServiceProtocol::TranscriptionStage;

// Turns a media file into text with optional speaker segments, doing the slow work on its own
// thread pool. The coroutines hand jobs to onWorker(); there transcribeNow() decodes the file to
// 16 kHz mono samples, gets a recogniser from asrManager() and passes the words to
// diarizedSegments() when speakers are wanted. One recogniser and one diarizer are kept between
// jobs: m_loadLock serialises loading, m_lock guards the stored pointers, and they are taken in
// that order. The language goes through modelLanguage() to choose a model and resultLanguage() to
// be reported; isAuto() treats unset, empty and "auto" alike.
bool isAuto(const std::optional<QString> &language)
{
    return !language || language->isEmpty() || language->compare(u"auto"_s, Qt::CaseInsensitive) == 0;
}

// The message of any failure, as it came.
QString describe(const std::exception &error)
{
    // A UserError is asked for its own message first; describeError() handles the other exception
    // types.
    if (const auto *user = dynamic_cast<const UserError *>(&error))
        return user->message();
    return describeError(error);
}

// Refuses what is not a plain file (a FIFO would block the reader forever,
// a device could be read without end) before any library opens it.
void requireRegularFile(const QString &path)
{
    struct stat info {};
    // stat() follows symbolic links, so a link to a plain file is accepted and a link to a device
    // is refused below.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        throw FileTranscriptionError::decodeFailed(u"The file can't be found or opened."_s);
    if (!S_ISREG(info.st_mode))
        throw FileTranscriptionError::decodeFailed(u"Only regular files can be transcribed."_s);
}

// The languages the multilingual model takes a hint for.
const QStringList hintLanguages = {u"en"_s, u"es"_s, u"fr"_s, u"de"_s, u"it"_s, u"pt"_s, u"ro"_s,
                                   u"nl"_s, u"da"_s, u"sv"_s, u"fi"_s, u"hu"_s, u"et"_s, u"lv"_s,
                                   u"lt"_s, u"mt"_s, u"pl"_s, u"cs"_s, u"sk"_s, u"sl"_s, u"hr"_s,
                                   u"bs"_s, u"ru"_s, u"uk"_s, u"be"_s, u"bg"_s, u"sr"_s, u"el"_s};

double clampFraction(double f)
{
    return std::clamp(f, 0.0, 1.0);
}

} // namespace

// A null store and an empty factory are replaced by defaults, so the methods use both without
// checking. The default factory builds its diarizer only when diarizerManager() first needs it.
FileTranscriptionService::FileTranscriptionService(std::shared_ptr<SpeechModelStore> store, FFmpegConverter converter,
                                                   DiarizerFactory diarizers)
    : m_store(store ? std::move(store) : std::make_shared<SpeechModelStore>())
    , m_converter(std::move(converter))
    , m_diarizers(diarizers ? std::move(diarizers) : [] { return std::make_shared<SpeakerDiarizer>(); })
{
    m_converter.removeStaleOutputs();
}

FileTranscriptionService::~FileTranscriptionService()
{
    // Raised before the wait, or a running conversion could hold the destructor up until the
    // converter's time limit. The wait is needed because the jobs capture this; a recognition
    // under way doesn't look at the flag and runs to its end.
    m_stopConversions = true;
    m_pool.waitForDone();
}

// Runs `job` on the service's pool; its result or exception reaches the
// caller on the caller's own thread.
template<typename Job>
auto FileTranscriptionService::onWorker(Job job) -> QCoro::Task<std::invoke_result_t<Job>>
{
    using R = std::invoke_result_t<Job>;
    // Carries either a value or an exception across the threads, so the caller catches the type
    // the job threw. A job without a result stores a bool in place of the void that optional can't
    // hold.
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> value;
        std::exception_ptr error;
    };
    // QPromise can't be copied; holding it by shared pointer keeps the pool's lambda copyable as
    // long as the job is.
    auto promise = std::make_shared<QPromise<Outcome>>();
    QFuture<Outcome> future = promise->future();
    promise->start();
    m_pool.start([promise, job = std::move(job)]() mutable {
        Outcome outcome;
        try {
            if constexpr (std::is_void_v<R>) {
                job();
                outcome.value = true;
            } else {
                outcome.value = job();
            }
        } catch (...) {
            outcome.error = std::current_exception();
        }
        // Reached after a failure too, since the catch above swallows the exception into the
        // outcome; without a result and finish() the waiting coroutine would never resume.
        promise->addResult(std::move(outcome));
        promise->finish();
    });
    co_await future;
    Outcome outcome = future.result();
    // Checked before the value is touched, because value is empty when the job threw.
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<R>)
        co_return std::move(*outcome.value);
}

QString FileTranscriptionService::modelLanguage(ModelKind kind, const std::optional<QString> &language)
{
    // Multilingual with "de-AT" gives "de", while no language or one without a hint, such as "ja",
    // gives "auto". The English kind ignores the language altogether.
    return kind == ModelKind::multilingual ? languageHint(language).value_or(u"auto"_s) : u"en"_s;
}

QString FileTranscriptionService::modelFolder(ModelKind kind, const std::optional<QString> &language) const
{
    // This path is also the identity of a loaded recogniser: asrManager() and modelsResident()
    // compare it to tell whether the model in memory fits.
    return SpeechModelLayout::batchFolder(m_store->base(), kind == ModelKind::multilingual, modelLanguage(kind, language));
}

bool FileTranscriptionService::batchModelObtainable(ModelKind kind) const
{
    // The English model always counts as obtainable. The multilingual one needs either a hub that
    // may publish it or a copy already present.
    return kind == ModelKind::english || m_store->hubMayPublishMultilingual() || m_store->batchPresent(true);
}

bool FileTranscriptionService::batchModelExists(ModelKind kind, const std::optional<QString> &language) const
{
    return m_store->batchPresent(kind == ModelKind::multilingual, modelLanguage(kind, language));
}

QCoro::Task<> FileTranscriptionService::downloadBatchModel(ModelKind kind, std::optional<QString> language,
                                                           FractionProgress progress)
{
    // The language code is worked out before the job is queued and, like the callback, is owned by
    // the lambda, so nothing refers to the caller's arguments once the job runs.
    return onWorker([this, kind, code = modelLanguage(kind, language), progress = std::move(progress)] {
        try {
            m_store->fetchBatch(
                kind == ModelKind::multilingual,
                [&](const HubProgress &p) {
                    if (progress)
                        progress(clampFraction(p.fraction));
                },
                code);
        } catch (const std::exception &e) {
            throw FileTranscriptionError::modelLoadFailed(describe(e));
        }
    });
}

bool FileTranscriptionService::modelsResident(ModelKind kind, const std::optional<QString> &language,
                                              bool diarize) const
{
    // Worked out before the lock is taken, so m_lock covers only the look at the stored pointers.
    const QString folder = modelFolder(kind, language);
    std::lock_guard lock(m_lock);
    return m_loadedASR && m_loadedASR->folder == folder && (!diarize || m_diarizer);
}

QCoro::Task<> FileTranscriptionService::prepareModels(ModelKind kind, std::optional<QString> language, bool diarize)
{
    // The returned pointers are dropped on purpose: both calls leave their object in the service,
    // where a later transcribe() finds it.
    return onWorker([this, kind, language = std::move(language), diarize] {
        asrManager(kind, language);
        if (diarize)
            diarizerManager();
    });
}

// The recogniser of the model that recognises `language` with `kind`: the
// multilingual kind's model is chosen by the language's group, so a language
// whose model is missing fails to load instead of being decoded by another.
std::shared_ptr<BatchRecognizer> FileTranscriptionService::asrManager(ModelKind kind,
                                                                      const std::optional<QString> &language)
{
    const QString folder = modelFolder(kind, language);
    // Held for the whole load, so two jobs that want the same model load it once: the second waits
    // here and then finds it stored. m_lock is taken only for moments, which keeps
    // modelsResident() from waiting for a load.
    std::lock_guard loading(m_loadLock);
    std::optional<LoadedASR> current;
    {
        std::lock_guard lock(m_lock);
        current = m_loadedASR;
    }
    if (current && current->folder == folder)
        return current->manager;
    if (current) { // at most one batch model in memory: release the other first
        // release() rather than just dropping the pointer, since current and perhaps a job still
        // share the manager; it waits for a running recognition and then frees the models. m_lock
        // is not held during that wait.
        current->manager->release();
        std::lock_guard lock(m_lock);
        m_loadedASR.reset();
    }
    std::shared_ptr<BatchRecognizer> manager;
    // Nothing is stored when loading fails, so the next call tries again. The previous model is
    // already gone by then, and modelsResident() answers false until a load succeeds.
    try {
        manager = std::make_shared<BatchRecognizer>(
            m_store->fetchBatch(kind == ModelKind::multilingual, {}, modelLanguage(kind, language)));
    } catch (const std::exception &e) {
        throw FileTranscriptionError::modelLoadFailed(describe(e));
    }
    std::lock_guard lock(m_lock);
    m_loadedASR = LoadedASR{folder, manager};
    return manager;
}

std::shared_ptr<SpeakerDiarization> FileTranscriptionService::diarizerManager()
{
    // Shares the load lock with asrManager(), so the recogniser and the diarizer never load at the
    // same time. The diarizer doesn't depend on model kind or language and is kept when the
    // recogniser is exchanged.
    std::lock_guard loading(m_loadLock);
    {
        std::lock_guard lock(m_lock);
        if (m_diarizer)
            return m_diarizer;
    }
    std::shared_ptr<SpeakerDiarization> diarizer;
    try {
        diarizer = m_diarizers();
    } catch (const std::exception &e) {
        throw FileTranscriptionError::modelLoadFailed(describe(e));
    }
    std::lock_guard lock(m_lock);
    m_diarizer = diarizer;
    return diarizer;
}

QCoro::Task<FileTranscriptionResult> FileTranscriptionService::transcribe(QString path, ModelKind model,
                                                                          std::optional<QString> language,
                                                                          bool diarize, StageProgress progress)
{
    // Lowered here and not in the job, so that a cancelConversions() which follows this call still
    // counts while the job waits in the queue.
    m_stopConversions = false;
    return onWorker([this, path = std::move(path), model, language = std::move(language), diarize,
                     progress = std::move(progress)] {
        return transcribeNow(path, model, language, diarize, progress);
    });
}

void FileTranscriptionService::cancelConversions()
{
    m_stopConversions = true;
}

FileTranscriptionResult FileTranscriptionService::transcribeNow(const QString &path, ModelKind model,
                                                                const std::optional<QString> &language, bool diarize,
                                                                const StageProgress &progress)
{
    // Runs on the worker thread, and so does the caller's callback; an empty callback is allowed.
    const auto report = [&](Stage stage, double f) {
        if (progress)
            progress(stage, clampFraction(f));
    };
    report(Stage::decoding, 0);
    // Decoding comes before the model is asked for, so a file that can't be read or holds no audio
    // fails without the cost of loading one.
    const std::vector<float> samples = decodeToMono16k(path, [&](double f) { report(Stage::decoding, f); });
    if (samples.empty())
        throw FileTranscriptionError::emptyAudio();
    report(Stage::decoding, 1);
    // Sample count over sample rate: 48000 samples are 3 seconds.
    const double duration = double(samples.size()) / 16000.0;

    // Stands outside the try block below, so a loading failure keeps its modelLoadFailed kind
    // instead of being reported as a failed transcription.
    const std::shared_ptr<BatchRecognizer> recognizer = asrManager(model, language);
    report(Stage::transcribing, 0.35);
    BatchTranscription recognised;
    try {
        recognised = recognizer->transcribe(samples, [&](double f) { report(Stage::transcribing, f); });
    } catch (const std::exception &e) {
        throw FileTranscriptionError::transcriptionFailed(describe(e));
    }
    report(Stage::transcribing, 1);

    FileTranscriptionResult result;
    result.text = recognised.text.trimmed();
    result.duration = duration;
    // Uses the times the recogniser measured itself, so decoding the file and loading the model
    // don't lower the factor.
    result.rtfx = realTimeFactor(recognised.audioDuration, recognised.processingTime);
    result.language = resultLanguage(model, language);
    // The word times count from the start of the recording, the same time line the diarizer gets
    // by working on the same samples.
    const std::vector<TokenTiming> tokens = SpeakerAlignment::tokensFromWords(recognised.words);
    if (diarize)
        result.segments = diarizedSegments(samples, result.text, tokens, duration, progress);
    else
        result.segments = {TranscriptSegment{.speaker = std::nullopt, .start = 0.0, .end = duration, .text = result.text}};
    return result;
}

std::vector<TranscriptSegment> FileTranscriptionService::diarizedSegments(const std::vector<float> &samples,
                                                                          const QString &text,
                                                                          const std::vector<TokenTiming> &tokens,
                                                                          double duration,
                                                                          const StageProgress &progress)
{
    const auto report = [&](double f) {
        if (progress)
            progress(Stage::diarizing, clampFraction(f));
    };
    report(0);
    const std::shared_ptr<SpeakerDiarization> diarizer = diarizerManager(); // modelLoadFailed fails the whole job
    std::vector<TranscriptSegment> segments;
    try {
        const std::vector<DiarizedSegment> found = diarizer->process(samples, [&](long long done, long long total) {
            // Skips the report while the total is unknown or zero, which would otherwise be a
            // division by zero.
            if (total >= 1)
                report(double(done) / double(total));
        });
        segments = SpeakerAlignment::align(text, tokens, SpeakerAlignment::makeSpeakerTurns(found), duration);
    } catch (const std::exception &) {
        // Speakers are extra: without them the transcript still stands.
        segments = {TranscriptSegment{.speaker = std::nullopt, .start = 0.0, .end = duration, .text = text}};
    }
    // Reached with speakers and with the single fallback segment alike, so the stage ends at 1
    // either way.
    report(1);
    return segments;
}

std::vector<float> FileTranscriptionService::decodeToMono16k(const QString &path,
                                                             const MediaDecoder::Progress &progress) const
{
    requireRegularFile(path);
    std::vector<float> samples;
    // Only an unreadable file goes on to the converter. A playlist is refused at once, so the
    // external program is never started for a file recognised as one.
    switch (MediaDecoder::decode(path, samples, progress)) {
    case MediaDecoder::Outcome::decoded:
        return samples;
    case MediaDecoder::Outcome::playlist:
        throw FileTranscriptionError::unsupportedFile(QFileInfo(path).suffix());
    case MediaDecoder::Outcome::unreadable:
        break;
    }
    // If this throws there is nothing to delete here, since transcode() removes its own output on
    // failure; once it returns, the file belongs to this method.
    const QString converted = m_converter.transcode(path, m_stopConversions);
    MediaDecoder::Outcome outcome = MediaDecoder::Outcome::unreadable;
    // The temporary file must go on both ways out: here before the exception travels on, and below
    // after a normal return.
    try {
        outcome = MediaDecoder::decode(converted, samples, progress);
    } catch (...) {
        QFile::remove(converted);
        throw;
    }
    QFile::remove(converted);
    // The converter reported success, so a result that still doesn't decode is reported as a file
    // without audio, not as an unsupported one.
    if (outcome != MediaDecoder::Outcome::decoded)
        throw FileTranscriptionError::emptyAudio();
    return samples;
}

double FileTranscriptionService::realTimeFactor(double audioSeconds, double processingSeconds)
{
    // Seconds of audio handled per second of work: 60 s recognised in 4 s give 15. A time of zero
    // gives 0 instead of dividing by it.
    return processingSeconds > 0 ? audioSeconds / processingSeconds : 0.0;
}

std::optional<QString> FileTranscriptionService::languageHint(const std::optional<QString> &language)
{
    if (isAuto(language))
        return std::nullopt;
    // Only the part before the first hyphen counts: "pt-BR" gives "pt". A text made of hyphens
    // alone leaves no pieces, and constFirst() would fail on the empty list, so the whole text is
    // used and then finds no match.
    const QStringList pieces = language->split(u'-', Qt::SkipEmptyParts);
    const QString code = (pieces.isEmpty() ? *language : pieces.constFirst()).toLower();
    return hintLanguages.contains(code) ? std::optional(code) : std::nullopt;
}

std::optional<QString> FileTranscriptionService::resultLanguage(ModelKind model, const std::optional<QString> &language)
{
    if (model == ModelKind::english)
        return u"en"_s;
    if (isAuto(language))
        return std::nullopt;
    // Returned as the caller gave it, region included: "de-AT" stays "de-AT" although the model
    // was chosen by "de". No language is detected here, so an automatic choice is reported as
    // none.
    return language;
}
