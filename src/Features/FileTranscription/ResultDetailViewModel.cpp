// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/FileTranscription/ResultDetailViewModel.h"

#include "Core/Logging/Log.h"
#include "Core/Models/LanguageOption.h"
#include "Core/Runtime/Clock.h"
#include "Core/Support/SavedFile.h"
#include "Features/FileTranscription/JobProgress.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QVariantMap>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// Presents one transcription job to a QML detail pane and passes the pane's actions back to the
// job and its model. The getters keep no copy of the job's data: they read it at each call, and
// setJob() forwards the job's signals so that bindings read again. Most of them branch on phase(),
// which also covers the case of no job. The only state that belongs to the view model itself is
// the copy confirmation with its timers and the text of the last export error.
constexpr std::chrono::milliseconds copiedFor{1500};

// An index from QML as a format; plain text for one out of range.
HistoryExportFormat formatAt(int index)
{
    // Index 0 has no test of its own: it takes the same fallback as -1 or 3.
    return index == 1 ? HistoryExportFormat::markdown
         : index == 2 ? HistoryExportFormat::json
                      : HistoryExportFormat::plainText;
}

// The help key is in the map even when no help is passed, so a reader need not test for it.
QVariantMap chip(const QString &text, const QString &symbol, const QString &tint, const QString &help = {})
{
    return {{u"text"_s, text}, {u"symbol"_s, symbol}, {u"tint"_s, tint}, {u"help"_s, help}};
}

} // namespace

ResultDetailViewModel::ResultDetailViewModel(QObject *parent)
    : QObject(parent)
{
}

ResultDetailViewModel::~ResultDetailViewModel() = default;

void ResultDetailViewModel::setModel(FileTranscriptionModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    Q_EMIT modelChanged();
}

void ResultDetailViewModel::setJob(FileTranscriptionJob *job)
{
    if (m_job == job)
        return;
    // Drops every connection from the old job to this object; otherwise it would go on triggering
    // updates for a job that is no longer displayed.
    if (m_job)
        disconnect(m_job, nullptr, this, nullptr);
    m_job = job;
    if (m_job) {
        // Signals are connected straight to signals. A changed diarization request is passed on as
        // resultChanged, so that chips() is read again and decides its speaker chip anew.
        connect(m_job, &FileTranscriptionJob::stateChanged, this, &ResultDetailViewModel::stateChanged);
        connect(m_job, &FileTranscriptionJob::resultChanged, this, &ResultDetailViewModel::resultChanged);
        connect(m_job, &FileTranscriptionJob::diarizationRequestedChanged, this,
                &ResultDetailViewModel::resultChanged);
        connect(m_job, &FileTranscriptionJob::editedTextChanged, this, &ResultDetailViewModel::editedTextChanged);
    }
    // Emitted only after m_job is replaced, so a handler that reads a getter at once sees the new
    // job. With a null job they still go out and bring the pane back to its empty values.
    Q_EMIT jobChanged();
    Q_EMIT stateChanged();
    Q_EMIT resultChanged();
    Q_EMIT editedTextChanged();
}

ResultDetailViewModel::Phase ResultDetailViewModel::phase() const
{
    // Without a job the phase is queued. So any other phase implies that m_job is not null, which
    // runningNote() and failureMessage() rely on.
    return m_job ? m_job->phase() : Phase::queued;
}

QString ResultDetailViewModel::fileName() const
{
    return m_job ? m_job->fileName() : QString();
}

QString ResultDetailViewModel::bodyKind() const
{
    // The default takes in queued, downloadingModel and preparingModel; the placeholder getters
    // tell these three apart.
    switch (phase()) {
    case Phase::running:
        return u"running"_s;
    case Phase::failed:
        return u"failure"_s;
    case Phase::done:
        return u"editor"_s;
    default:
        return u"placeholder"_s;
    }
}

QString ResultDetailViewModel::placeholderSymbol() const
{
    switch (phase()) {
    case Phase::downloadingModel:
        return u"arrow.down.circle"_s;
    case Phase::preparingModel:
        return u"hourglass"_s;
    default:
        return u"clock"_s;
    }
}

QString ResultDetailViewModel::placeholderTitle() const
{
    switch (phase()) {
    case Phase::downloadingModel:
        return tr("Downloading the file-transcription model");
    case Phase::preparingModel:
        return tr("Loading the speech model");
    default:
        return tr("Waiting in queue");
    }
}

QString ResultDetailViewModel::placeholderMessage() const
{
    switch (phase()) {
    case Phase::downloadingModel:
        return tr("File transcription uses its own model, separate from live dictation — so this can download even "
                  "when dictation is ready. A one-time fetch: transcription starts automatically when it finishes, "
                  "every later file skips it, and you can pre-download it any time in Settings → Language & Model → "
                  "Model manager.");
    case Phase::preparingModel:
        return tr("Getting the model ready in memory — this happens once, then transcription starts automatically.");
    default:
        return tr("This file will start transcribing shortly.");
    }
}

QString ResultDetailViewModel::runningSymbol() const
{
    // The && binds tighter than the ?:, so having no job gives the waveform, like any stage other
    // than decoding.
    return m_job && m_job->stage() == FileTranscriptionJob::Stage::decoding ? u"square.and.arrow.down.on.square"_s
                                                                            : u"waveform"_s;
}

QString ResultDetailViewModel::stageName() const
{
    return m_job ? m_job->stageName() : QString();
}

double ResultDetailViewModel::progress() const
{
    // The job's fraction counts only while it runs; a job that failed halfway gives 0.
    return m_job && phase() == Phase::running ? JobProgress::barValue(m_job->fraction()) : 0.0;
}

QString ResultDetailViewModel::percentText() const
{
    return JobProgress::percentText(m_job ? m_job->fraction() : 0.0);
}

QString ResultDetailViewModel::runningNote() const
{
    // The phase test must come first: it is what rules out a null m_job before the stage is read.
    if (phase() != Phase::running || m_job->stage() != FileTranscriptionJob::Stage::decoding)
        return {};
    return tr("Reading and converting the audio — this is the slow part for long videos.");
}

QString ResultDetailViewModel::failureMessage() const
{
    // The failed phase is possible only with a job, so m_job needs no test of its own.
    return phase() == Phase::failed ? m_job->message() : QString();
}

bool ResultDetailViewModel::showsExport() const
{
    return phase() == Phase::done;
}

bool ResultDetailViewModel::hasResult() const
{
    return m_job && m_job->hasResult();
}

int ResultDetailViewModel::speakerCount(const FileTranscriptionResult &result)
{
    // The set drops repeats, and segments without a label are skipped: labels A, B, A and one
    // missing give 2.
    std::set<QString> speakers;
    for (const TranscriptSegment &segment : result.segments)
        if (segment.speaker)
            speakers.insert(*segment.speaker);
    return int(speakers.size());
}

QVariantList ResultDetailViewModel::chips() const
{
    // This test guards the dereference of the job's result below.
    if (!hasResult())
        return {};
    const FileTranscriptionResult &result = *m_job->result();
    QVariantList out{chip(FileTranscriptionModel::durationString(result.duration), u"clock"_s, u"inkSecondary"_s),
                     chip(FileTranscriptionModel::rtfxString(result.rtfx), u"gauge.with.dots.needle.67percent"_s,
                          u"accent"_s)};
    if (result.language)
        out << chip(LanguageOption::displayNameFor(*result.language), u"globe"_s, u"inkSecondary"_s);
    // Found speakers win over the unavailable notice. With no labels and diarization not reported
    // unavailable, neither chip is added. The count also lets tr() choose the plural form.
    if (const int speakers = speakerCount(result); speakers > 0)
        out << chip(tr("%n speakers", "Count of distinct speakers detected via diarization", speakers),
                    u"person.2.wave.2"_s, u"accent"_s);
    else if (m_job->diarizationUnavailable())
        out << chip(tr("Speakers unavailable"), u"person.2.slash"_s, u"inkTertiary"_s,
                    tr("Speaker labels couldn't be produced for this file; the full transcript is shown."));
    return out;
}

QString ResultDetailViewModel::folderPath() const
{
    return m_job ? m_job->url().adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash).path() : QString();
}

QString ResultDetailViewModel::editedText() const
{
    return m_job ? m_job->editedText() : QString();
}

void ResultDetailViewModel::setEditedText(const QString &text)
{
    // No signal is emitted here; editedTextChanged comes from the job through the connection made
    // in setJob(). Without a job the text is dropped.
    if (m_job)
        m_job->setEditedText(text);
}

QString ResultDetailViewModel::copyText() const
{
    return m_copied ? tr("Copied") : tr("Copy");
}

QString ResultDetailViewModel::copySymbol() const
{
    return m_copied ? u"checkmark"_s : u"doc.on.doc"_s;
}

QString ResultDetailViewModel::copyAccessibleName() const
{
    return m_copied ? tr("Copied to clipboard") : tr("Copy transcript");
}

void ResultDetailViewModel::setCopied(bool copied)
{
    // Timers left over from earlier copies end here without a signal once the confirmation is
    // gone.
    if (m_copied == copied)
        return;
    m_copied = copied;
    Q_EMIT copiedChanged();
}

void ResultDetailViewModel::copyToClipboard()
{
    if (!m_job)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_job->editedText());
    setCopied(true);
    // Each copy has its own timer; the first to end takes the confirmation away.
    Clock &clock = m_clock ? *m_clock : Clock::system();
    // Forgets the timers that have ended, so the list does not grow with every copy; those still
    // running must stay.
    std::erase_if(m_copyTimers, [](const ClockTimer &timer) { return !timer.isActive(); });
    // With copies at 0 and 1000 ms, the first timer ends the confirmation at 1500 ms, and the
    // second finds nothing to change at 2500 ms.
    m_copyTimers.push_back(clock.singleShot(copiedFor, this, [this] { setCopied(false); }));
}

void ResultDetailViewModel::cancel()
{
    // Both pointers are QPointers and turn null when their object is destroyed, so a late click
    // does nothing.
    if (m_model && m_job)
        m_model->remove(static_cast<QObject *>(m_job.data()));
}

void ResultDetailViewModel::retry()
{
    if (m_model && m_job)
        m_model->retry(static_cast<QObject *>(m_job.data()));
}

QString ResultDetailViewModel::exportFileName(const QString &sourceName, HistoryExportFormat format)
{
    const qsizetype dot = sourceName.lastIndexOf(u'.');
    // A leading dot starts a hidden file's name, not an extension.
    const QString stem = dot > 0 ? sourceName.first(dot) : sourceName;
    // For Markdown, "talk.final.mp4" becomes "talk.final.md", "interview" becomes "interview.md"
    // and ".notes" becomes ".notes.md".
    return stem + u'.' + fileExtension(format);
}

QUrl ResultDetailViewModel::exportProposal(int format) const
{
    if (!m_job)
        return {};
    // Only the directory is taken from the URL; the name comes from the job's fileName().
    const QFileInfo source(m_job->url().toLocalFile());
    return QUrl::fromLocalFile(source.dir().filePath(exportFileName(m_job->fileName(), formatAt(format))));
}

QUrl ResultDetailViewModel::exportFolder() const
{
    // The same trimming as in folderPath(), but the result stays a URL and keeps its scheme.
    return m_job ? m_job->url().adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash) : QUrl();
}

QString ResultDetailViewModel::exportFilter(int format) const
{
    // The index goes through formatAt() here, in exportProposal() and in writeExport(), so filter,
    // proposed name and content agree even for an index out of range.
    switch (formatAt(format)) {
    case HistoryExportFormat::markdown:
        return tr("Markdown (*.md)");
    case HistoryExportFormat::json:
        return tr("JSON (*.json)");
    case HistoryExportFormat::plainText:
        break;
    }
    return tr("Plain Text (*.txt)");
}

QString ResultDetailViewModel::exportText(const FileTranscriptionJob &job, HistoryExportFormat format)
{
    // There is no default case, so a compiler can warn when a new format is not handled; plain
    // text leaves the switch for the final return.
    switch (format) {
    case HistoryExportFormat::markdown:
        return FileTranscriptionModel::markdown(job);
    case HistoryExportFormat::json:
        return FileTranscriptionModel::json(job);
    case HistoryExportFormat::plainText:
        break;
    }
    return FileTranscriptionModel::plainText(job);
}

bool ResultDetailViewModel::writeExport(int format, const QUrl &file)
{
    if (!m_job)
        return false;
    // The returned optional holds the error's description, and is empty on success.
    const std::optional<QString> failed = SavedFile::write(file, exportText(*m_job, formatAt(format)).toUtf8());
    if (!failed)
        return true;
    Log::ui().error(u"Export failed: "_s + *failed);
    setExportError(*failed);
    return false;
}

void ResultDetailViewModel::dismissExportError()
{
    // An empty string stands for no error.
    setExportError({});
}

void ResultDetailViewModel::setExportError(const QString &error)
{
    // A second failure with the same text, not dismissed in between, emits no new signal.
    if (m_exportError == error)
        return;
    m_exportError = error;
    Q_EMIT exportErrorChanged();
}
