// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/FileTranscription/FileTranscriptionModel.h"

#include "Core/Contracts/ContractError.h"
#include "Core/Formatting/Fmt.h"
#include "Core/Logging/Log.h"
#include "Core/Models/LanguageOption.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Runtime/ThreadAnchor.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QFileInfo>
#include <QPointer>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

using State = FileTranscriptionJob::State;
using Phase = FileTranscriptionJob::Phase;

// The order of the open panel's filters; membership is all the queue tests.
constexpr std::array<const char16_t *, 39> extensionList{
    u"m4a", u"m4b", u"wav",  u"mp3", u"aiff", u"aif", u"caf", u"flac", u"aac",  u"ogg",
    u"oga", u"opus", u"wma", u"amr", u"ac3",  u"aifc", u"au", u"mp4",  u"mov",  u"m4v",
    u"mkv", u"webm", u"avi", u"wmv", u"flv",  u"mpg", u"mpeg", u"ts",  u"mts",  u"m2ts",
    u"3gp", u"3g2",  u"ogv", u"mxf", u"asf",  u"vob", u"divx", u"rm",  u"rmvb"};

// Fractions reported by the service, shown within 0...1 (a NaN as 0).
double clampFraction(double fraction)
{
    // NaN has to be caught first: it compares false with both bounds, so std::clamp would hand it
    // back. 1.2 becomes 1 and -0.1 becomes 0.
    return std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
}

// The text a failed job shows for the exception being handled.
QString currentErrorText()
{
    try {
        // Rethrows the exception in flight to sort it by type. Call this only from inside a catch
        // block; elsewhere a bare throw ends the program.
        throw;
    } catch (const std::exception &error) {
        return describeError(error);
    } catch (...) {
        return u"Unknown error"_s;
    }
}

// A number for the JSON export: whole values without a fraction (as the
// shortest text that reads back the same), and 0 in place of a value JSON
// cannot hold, so that one bad number never costs the whole export.
nlohmann::json jsonNumber(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The limit lies just under 2^53 (about 9.007e15), up to which a double holds every whole
    // number exactly. 12.0 is written as 12, while 12.5 stays 12.5.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        return static_cast<std::int64_t>(value);
    return value;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Where a progress report goes: both weak, since a report may arrive after
// the model or the job is gone.
struct ProgressTarget
{
    QPointer<FileTranscriptionModel> model;
    QPointer<FileTranscriptionJob> job;
};

} // namespace

FileTranscriptionModel::FileTranscriptionModel(std::shared_ptr<FileTranscriptionServiceProtocol> service,
                                               QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
{
}

FileTranscriptionModel::~FileTranscriptionModel() = default;

const QSet<QString> &FileTranscriptionModel::supportedExtensions()
{
    // Built once, on the first call; later calls share the same set.
    static const QSet<QString> extensions = [] {
        QSet<QString> set;
        for (const char16_t *extension : extensionList)
            set.insert(QString::fromUtf16(extension));
        return set;
    }();
    return extensions;
}

QStringList FileTranscriptionModel::nameFilters()
{
    QStringList filters;
    for (const char16_t *extension : extensionList)
        filters.append(u"*."_s + QString::fromUtf16(extension));
    return filters;
}

bool FileTranscriptionModel::canUse(ModelKind kind) const
{
    return m_service->batchModelObtainable(kind);
}

void FileTranscriptionModel::setModel(ModelKind model)
{
    // A kind the service cannot obtain is ignored without a signal, and the current choice stays.
    if (m_model == model || !canUse(model))
        return;
    m_model = model;
    Q_EMIT modelChanged();
}

void FileTranscriptionModel::setMultilingual(bool multilingual)
{
    setModel(multilingual ? ModelKind::multilingual : ModelKind::english);
}

void FileTranscriptionModel::setLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    Q_EMIT languageChanged();
}

void FileTranscriptionModel::setDiarize(bool diarize)
{
    if (m_diarize == diarize)
        return;
    m_diarize = diarize;
    Q_EMIT diarizeChanged();
}

void FileTranscriptionModel::setDidSeedDefaults(bool seeded)
{
    if (m_didSeedDefaults == seeded)
        return;
    m_didSeedDefaults = seeded;
    Q_EMIT didSeedDefaultsChanged();
}

QList<QObject *> FileTranscriptionModel::jobObjects() const
{
    // The pointers are borrowed: m_jobs keeps the ownership, so a caller must not delete them or
    // hold on to them after a job leaves the queue.
    QList<QObject *> objects;
    objects.reserve(m_jobs.size());
    for (const JobPtr &job : m_jobs)
        objects.append(job.get());
    return objects;
}

void FileTranscriptionModel::setSelectedJobID(std::optional<QUuid> id)
{
    if (m_selectedJobID == id)
        return;
    m_selectedJobID = id;
    Q_EMIT selectedJobIDChanged();
}

FileTranscriptionModel::JobPtr FileTranscriptionModel::selectedJob() const
{
    if (!m_selectedJobID)
        return nullptr;
    // An id whose job has left the queue gives null; reselectIfGone relies on this to notice a
    // stale selection.
    const auto it = std::find_if(m_jobs.begin(), m_jobs.end(),
                                 [&](const JobPtr &job) { return job->id() == *m_selectedJobID; });
    return it == m_jobs.end() ? nullptr : *it;
}

void FileTranscriptionModel::selectJob(QObject *job)
{
    // An object that is not in the queue, null included, clears the selection.
    const JobPtr found = find(job);
    setSelectedJobID(found ? std::optional(found->id()) : std::nullopt);
}

FileTranscriptionModel::JobPtr FileTranscriptionModel::find(QObject *job) const
{
    // Compares addresses and never dereferences `job`, so a null or outdated pointer simply finds
    // nothing.
    const auto it = std::find_if(m_jobs.begin(), m_jobs.end(), [&](const JobPtr &each) { return each.get() == job; });
    return it == m_jobs.end() ? nullptr : *it;
}

void FileTranscriptionModel::setProcessing(bool processing)
{
    if (m_isProcessing == processing)
        return;
    m_isProcessing = processing;
    Q_EMIT isProcessingChanged();
}

// ---- queue operations ----

void FileTranscriptionModel::enqueue(const QList<QUrl> &urls)
{
    QSet<QUrl> queued;
    // Counts jobs in every state: a file that is done or failed must be retried or removed, not
    // added a second time.
    for (const JobPtr &job : std::as_const(m_jobs))
        queued.insert(job->url());
    QList<JobPtr> added;
    for (const QUrl &url : urls) {
        // The service reads local files only; anything else is refused like
        // an unsupported type.
        if (!url.isLocalFile() || queued.contains(url))
            continue;
        // Only the part after the last dot counts, in lower case: "Talk.v2.MP3" is tested as
        // "mp3".
        if (!supportedExtensions().contains(QFileInfo(url.path()).suffix().toLower()))
            continue;
        added.append(std::make_shared<Job>(url));
    }
    if (added.isEmpty())
        return;
    m_jobs.append(added);
    Q_EMIT jobsChanged();
    // Fills an empty selection only; adding files never moves the user away from the selected job.
    if (!m_selectedJobID)
        setSelectedJobID(m_jobs.first()->id());
    // Comes last because the pump's coroutine runs at once up to its first suspension and changes
    // job states on the way; the list and the selection are announced by then.
    startPumpIfNeeded();
}

void FileTranscriptionModel::remove(const JobPtr &job)
{
    if (!job)
        return;
    // The job the pump has taken is cancelled whatever its state: it may
    // still show queued while it waits for the pre-warm.
    if (job->state().isActive() || m_takenJobID == job->id()) {
        // The pump cannot be stopped from here. The id makes process() drop the job at its next
        // takeCancelled check and makes the progress callbacks ignore late reports.
        m_cancelledJobIDs.insert(job->id());
        // Only a running job has a transcription to interrupt. A download or model load runs to
        // its end, and its outcome is then dropped.
        if (job->phase() == Phase::running)
            m_service->cancelConversions();
    }
    // Copied before the removal, as `job` may refer to an element of m_jobs itself.
    const QUuid id = job->id();
    removeWhere([&](const Job &each) { return each.id() == id; });
    if (m_selectedJobID == id)
        setSelectedJobID(m_jobs.isEmpty() ? std::nullopt : std::optional(m_jobs.first()->id()));
}

void FileTranscriptionModel::remove(QObject *job)
{
    remove(find(job));
}

void FileTranscriptionModel::clearFinished()
{
    // Finished jobs need no cancellation, unlike those in remove(), since no work is under way for
    // them.
    removeWhere([](const Job &job) { return job.state().isFinished(); });
    reselectIfGone();
}

bool FileTranscriptionModel::clearFinishedDropsEdits() const
{
    return std::any_of(m_jobs.begin(), m_jobs.end(),
                       [](const JobPtr &job) { return job->state().isFinished() && job->isEdited(); });
}

void FileTranscriptionModel::removeWhere(const std::function<bool(const Job &)> &drop)
{
    // Leaves the selection alone, so each caller has to repair it afterwards. The signal goes out
    // even when nothing matched.
    m_jobs.removeIf([&](const JobPtr &job) { return drop(*job); });
    Q_EMIT jobsChanged();
}

void FileTranscriptionModel::reselectIfGone()
{
    // Acts only on a selection whose job is gone, moving it to the first job left. No selection
    // stays no selection.
    if (m_selectedJobID && !selectedJob())
        setSelectedJobID(m_jobs.isEmpty() ? std::nullopt : std::optional(m_jobs.first()->id()));
}

void FileTranscriptionModel::retry(const JobPtr &job)
{
    // Only a finished job can go back into the queue; one being worked on
    // would then be taken twice.
    if (!job || !job->state().isFinished())
        return;
    // The old result and text go before the state turns queued, so that nothing reacting to the
    // new state finds the previous transcript. The job keeps its id and its place in the list.
    job->setResult(std::nullopt);
    job->setEditedText({});
    job->setState(State::queued());
    startPumpIfNeeded();
}

void FileTranscriptionModel::retry(QObject *job)
{
    retry(find(job));
}

// ---- the pump ----

void FileTranscriptionModel::startPumpIfNeeded()
{
    // A running pump needs no second start: it scans the list again after each job and finds the
    // new one then. This also keeps the work to one job at a time.
    if (m_pumpRunning)
        return;
    m_pumpRunning = true;
    Tasks::detach(runPump(), u"File-transcription queue"_s);
}

QCoro::Task<> FileTranscriptionModel::runPump()
{
    // The model may be destroyed while process() is awaited, so members may be touched again only
    // after `self` is tested.
    QPointer<FileTranscriptionModel> self(this);
    for (;;) {
        // From the top each time, so a retried job is taken in its list position.
        const auto next = std::find_if(m_jobs.cbegin(), m_jobs.cend(),
                                       [](const JobPtr &job) { return job->phase() == Phase::queued; });
        if (next == m_jobs.cend())
            break;
        // This shared copy keeps the job alive through process() even if remove() takes it out of
        // the list meanwhile.
        JobPtr job = *next;
        m_takenJobID = job->id();
        // Errors from the service are caught in process() and stored in the job's state, so one
        // bad file does not end the loop.
        co_await process(job);
        if (!self)
            co_return;
        m_takenJobID.reset();
        // Clears a cancellation that came in after the last takeCancelled check, such as a removal
        // triggered by the job's own final signals. Otherwise its id would stay in the set.
        m_cancelledJobIDs.remove(job->id());
    }
    setProcessing(false);
    m_pumpRunning = false;
}

bool FileTranscriptionModel::takeCancelled(const Job &job)
{
    // Tests and clears in one step, so it answers true once per cancellation and the caller has to
    // give up the job right then.
    return m_cancelledJobIDs.remove(job.id());
}

// Takes one job through download, the wait for a pre-warm, model load and transcription, skipping
// what is already there. After each service call the order of tests is fixed: is the model still
// there, was the job cancelled, did the step fail. An error that results from cancelling is
// therefore dropped instead of shown.
QCoro::Task<> FileTranscriptionModel::process(JobPtr job)
{
    QPointer<FileTranscriptionModel> self(this);
    // An own reference, which keeps the service alive for the calls below even when the model goes
    // away during one of them.
    const std::shared_ptr<FileTranscriptionServiceProtocol> service = m_service;
    // Stays true from one job to the next; the pump clears it once nothing is queued.
    setProcessing(true);
    // The options are read once here, so a change made while the job is being worked on applies
    // from the next job on.
    const ModelKind kind = m_model;
    const std::optional<QString> language = requestedLanguage();
    const bool diarize = m_diarize;
    job->setDiarizationRequested(diarize);
    std::optional<QString> error;

    if (!service->batchModelExists(kind, language)) {
        job->setState(State::downloadingModel(0.0));
        try {
            co_await service->downloadBatchModel(kind, language, downloadProgress(job));
        } catch (...) {
            // Only noted here and acted on after the handler, so that the tests for a gone model
            // and a cancelled job come first.
            error = currentErrorText();
        }
        // `self` must be tested first, since takeCancelled reads a member of the model.
        if (!self || takeCancelled(*job))
            co_return;
        if (error) {
            fail(*job, u"Batch model download failed for "_s, *error);
            co_return;
        }
    }

    // A loop, because another pre-warm may have begun by the time this coroutine resumes. Waiting
    // keeps the job's own prepareModels call from overlapping with the pre-warm's.
    while (m_prewarmRunning) {
        co_await qCoro(this, &FileTranscriptionModel::prewarmEnded);
        if (!self)
            co_return;
    }
    if (takeCancelled(*job))
        co_return;

    // Asked only after the wait, as the pre-warm may just have loaded these models. It never asks
    // for diarization, so a job that wants speakers can still need a load.
    if (!service->modelsResident(kind, language, diarize)) {
        job->setState(State::preparingModel());
        try {
            co_await service->prepareModels(kind, language, diarize);
        } catch (...) {
            error = currentErrorText();
        }
        if (!self || takeCancelled(*job))
            co_return;
        if (error) {
            fail(*job, u"Model load failed for "_s, *error);
            co_return;
        }
    }
    // Set before the call, because transcriptionProgress discards reports unless the job is
    // running, and remove() interrupts the service only in that phase.
    job->setState(State::running(Stage::decoding, 0.0));

    std::optional<FileTranscriptionResult> result;
    try {
        result = co_await service->transcribe(job->url().toLocalFile(), kind, language, diarize,
                                              transcriptionProgress(job));
    } catch (...) {
        error = currentErrorText();
    }
    if (!self || takeCancelled(*job))
        co_return;
    if (error) {
        fail(*job, u"File transcription failed for "_s, *error);
        co_return;
    }
    finish(*job, std::move(*result));
}

void FileTranscriptionModel::fail(Job &job, const QString &what, const QString &message)
{
    // The job shows the bare message; the log entry adds the failed step and the file name.
    job.setState(State::failed(message));
    Log::ui().error([&]() -> QString { return what + job.fileName() + u": "_s + message; });
}

void FileTranscriptionModel::finish(Job &job, FileTranscriptionResult result)
{
    // Composed first, because the next line moves the result away.
    const QString text = composeText(result);
    job.setResult(std::move(result));
    // Exactly the composed text, so isEdited() starts out false.
    job.setEditedText(text);
    // Comes last, so that whatever reacts to done finds the result and the text in place.
    job.setState(State::done());
    if (!m_selectedJobID)
        setSelectedJobID(job.id());
}

FileTranscriptionServiceProtocol::FractionProgress FileTranscriptionModel::downloadProgress(const JobPtr &job)
{
    // Packed once here and read only in the posted call, so the reporting thread touches neither
    // the model nor the job.
    const auto target = std::make_shared<const ProgressTarget>(ProgressTarget{this, job.get()});
    // Decides which thread the report runs on. The model cannot serve as the context object, since
    // it may be gone when the service reports.
    QObject *mainThread = ThreadAnchor::forCurrentThread();
    return [target, mainThread](double fraction) {
        QMetaObject::invokeMethod(
            mainThread,
            [target, fraction] {
                FileTranscriptionModel *model = target->model;
                FileTranscriptionJob *job = target->job;
                // Posted reports can arrive late. Without the phase test, one that comes after the
                // download would set a preparing or running job back to downloading.
                if (!model || !job || model->m_cancelledJobIDs.contains(job->id())
                    || job->phase() != Phase::downloadingModel)
                    return;
                job->setState(State::downloadingModel(clampFraction(fraction)));
            },
            Qt::QueuedConnection);
    };
}

FileTranscriptionServiceProtocol::StageProgress FileTranscriptionModel::transcriptionProgress(const JobPtr &job)
{
    const auto target = std::make_shared<const ProgressTarget>(ProgressTarget{this, job.get()});
    QObject *mainThread = ThreadAnchor::forCurrentThread();
    return [target, mainThread](Stage stage, double fraction) {
        QMetaObject::invokeMethod(
            mainThread,
            [target, stage, fraction] {
                FileTranscriptionModel *model = target->model;
                FileTranscriptionJob *job = target->job;
                // A late report must not turn a done or failed job back to running. The cancelled
                // test is needed as well: a removed job keeps the running phase while the pump
                // still holds it.
                if (!model || !job || model->m_cancelledJobIDs.contains(job->id()) || job->phase() != Phase::running)
                    return;
                job->setState(State::running(stage, clampFraction(fraction)));
            },
            Qt::QueuedConnection);
    };
}

// ---- pre-warm ----

void FileTranscriptionModel::prewarmIfPossible()
{
    if (m_prewarmRunning)
        return;
    const std::optional<QString> language = requestedLanguage();
    // Never starts a download: a model that is not there yet is left for the first job to fetch.
    if (!m_service->batchModelExists(m_model, language) || m_service->modelsResident(m_model, language, false))
        return;
    // Set before the coroutine starts, which may finish without suspending. Set afterwards, the
    // flag would stay true and hold process() in its wait.
    m_prewarmRunning = true;
    Tasks::detach(runPrewarm(m_model, language), u"File-transcription pre-warm"_s);
}

std::optional<QString> FileTranscriptionModel::requestedLanguage() const
{
    // "auto" becomes no language at all; any other code is passed to the service as it stands.
    return m_language == u"auto"_s ? std::nullopt : std::optional<QString>(m_language);
}

QCoro::Task<> FileTranscriptionModel::runPrewarm(ModelKind kind, std::optional<QString> language)
{
    QPointer<FileTranscriptionModel> self(this);
    const std::shared_ptr<FileTranscriptionServiceProtocol> service = m_service;
    try {
        co_await service->prepareModels(kind, std::move(language), false);
    } catch (...) {
        // The next job loads the models itself and reports a failure then.
    }
    if (!self)
        co_return;
    // Cleared before the signal, because process() wakes on the signal and tests the flag again;
    // in the other order it would go back to waiting. A failed load gets here too, so the waiting
    // job is released either way.
    m_prewarmRunning = false;
    Q_EMIT prewarmEnded();
}

// ---- texts and exports ----

QString FileTranscriptionModel::composeText(const FileTranscriptionResult &result)
{
    const auto &segments = result.segments;
    // Without a single speaker label the service's own text is used unchanged, not one rebuilt
    // from the segments.
    if (std::none_of(segments.begin(), segments.end(), [](const auto &s) { return s.speaker.has_value(); }))
        return result.text;

    QStringList paragraphs;
    // Starts unset, so unlabelled segments at the beginning form a paragraph without a prefix.
    std::optional<QString> speaker;
    QStringList buffer;
    const auto flush = [&] {
        // Happens when the first segment already has a speaker: the change from unset calls flush
        // with nothing collected.
        if (buffer.isEmpty())
            return;
        const QString text = buffer.join(u' ').trimmed();
        paragraphs.append(speaker && !speaker->isEmpty() ? *speaker + u": "_s + text : text);
        buffer.clear();
    };
    for (const TranscriptSegment &segment : segments) {
        // Each change of speaker closes a paragraph. A "Hi", A "there", B "Yes" gives "A: Hi
        // there" and "B: Yes". An unlabelled segment between two of A splits them as well.
        if (segment.speaker != speaker) {
            flush();
            speaker = segment.speaker;
        }
        buffer.append(segment.text.trimmed());
    }
    // The last run has no change of speaker after it, so it has to be written out here.
    flush();
    return paragraphs.join(u"\n\n"_s);
}

QString FileTranscriptionModel::stageName(Stage stage)
{
    switch (stage) {
    case Stage::decoding:
        return QCoreApplication::translate("Quenvo", "Preparing audio",
                                           "Transcription phase: decoding the file to audio before recognition");
    case Stage::transcribing:
        return QCoreApplication::translate("Quenvo", "Transcribing", "Transcription phase: the speech-recognition pass");
    case Stage::diarizing:
        return QCoreApplication::translate("Quenvo", "Identifying speakers", "Transcription phase: speaker diarization");
    }
    return {};
}

QString FileTranscriptionModel::durationString(double seconds)
{
    // Negated so that NaN, which fails every comparison, is caught along with zero and negative
    // values. Other values are rounded to whole seconds: 59.6 is shown as 60.
    if (!(seconds > 0) || !std::isfinite(seconds))
        return Fmt::timecode(0);
    // Beyond any real recording; keeps the conversion defined.
    return Fmt::timecode(static_cast<qint64>(std::min(std::round(seconds), 9.0e18)));
}

QString FileTranscriptionModel::rtfxString(double rtfx)
{
    // A speed that is zero, negative, NaN or infinite shows as a dash instead of a number.
    if (!(rtfx > 0) || !std::isfinite(rtfx))
        return u"\u2014"_s;
    return QCoreApplication::translate(
               "Quenvo", "%1\u00d7 real-time",
               "Transcription speed shown as a multiple of real-time playback, e.g. 3.2\u00d7 real-time")
        .arg(Fmt::decimal(rtfx, 1));
}

QString FileTranscriptionModel::plainText(const Job &job)
{
    return job.editedText();
}

QString FileTranscriptionModel::markdown(const Job &job)
{
    QString out = u"# "_s + job.fileName() + u"\n\n"_s;
    // A job without a result still exports its heading and text, just without the line of
    // duration, speed and language.
    if (const auto &result = job.result()) {
        out += u"> "_s + durationString(result->duration) + u" \u00b7 "_s + rtfxString(result->rtfx);
        if (result->language)
            out += u" \u00b7 "_s + LanguageOption::displayNameFor(*result->language);
        out += u"\n\n"_s;
    }
    const QString separator = u": "_s;
    // Works on the edited text, so the user's changes are exported, and relies on the blank lines
    // composeText puts between paragraphs.
    for (const QString &raw : job.editedText().split(u"\n\n"_s)) {
        const QString piece = raw.trimmed();
        if (piece.isEmpty())
            continue;
        const qsizetype colon = piece.indexOf(separator);
        // "Speaker 1: Hello" becomes "**Speaker 1:** Hello", while "Note: Hello" stays plain. The
        // test for -1 comes first because first() must not be given a negative length.
        if (colon >= 0 && piece.first(colon).startsWith(u"Speaker "_s))
            out += u"**"_s + piece.first(colon) + u":** "_s + piece.sliced(colon + separator.size());
        else
            out += piece;
        out += u"\n\n"_s;
    }
    // Trims the blank lines left by the last paragraph, so the export ends in exactly one newline.
    return out.trimmed() + u'\n';
}

QString FileTranscriptionModel::json(const Job &job)
{
    // nlohmann::json keeps object keys sorted, as the export wants them.
    nlohmann::json segments = nlohmann::json::array();
    // "text" carries the user's edits, while the segments below come from the result, so an edit
    // does not show up in them.
    nlohmann::json root{{"file", utf8(job.fileName())}, {"text", utf8(job.editedText())}};
    const auto &result = job.result();
    // Without a result both numbers are written as 0, so the keys are present either way;
    // "language" and "speaker" are left out when unset.
    root["duration"] = jsonNumber(result ? result->duration : 0.0);
    root["rtfx"] = jsonNumber(result ? result->rtfx : 0.0);
    if (result && result->language)
        root["language"] = utf8(*result->language);
    if (result) {
        for (const TranscriptSegment &segment : result->segments) {
            nlohmann::json record{{"start", jsonNumber(segment.start)},
                                  {"end", jsonNumber(segment.end)},
                                  {"text", utf8(segment.text)}};
            if (segment.speaker)
                record["speaker"] = utf8(*segment.speaker);
            segments.push_back(std::move(record));
        }
    }
    // Set even when empty, so a reader finds an array in either case.
    root["segments"] = std::move(segments);
    try {
        // Indents by two spaces and leaves non-ASCII characters unescaped. With `replace`, invalid
        // UTF-8 becomes U+FFFD, where the default handler would throw.
        return QString::fromStdString(root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::exception &) {
        return u"{}"_s;
    }
}
