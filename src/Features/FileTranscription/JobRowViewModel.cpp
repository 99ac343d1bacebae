// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/FileTranscription/JobRowViewModel.h"

#include "Features/FileTranscription/FileTranscriptionModel.h"
#include "Features/FileTranscription/JobProgress.h"

using namespace Qt::StringLiterals;

// Translates the phase, fraction, result and message of one job into the texts, symbols and theme
// roles of its queue row. Nothing is cached: the getters read the job again on each call, and its
// state and result signals are merged into one changed signal that makes bindings do so. Most
// getters branch on phase(), which also supplies a fallback when there is no job.
JobRowViewModel::JobRowViewModel(QObject *parent)
    : QObject(parent)
{
}

// Drops the old job's connections before taking the new one, so a reused row does not react to a
// job it no longer shows. Both signals are needed: the file name and retry label notify through
// jobChanged, the other derived values through changed.
void JobRowViewModel::setJob(FileTranscriptionJob *job)
{
    if (m_job == job)
        return;
    if (m_job)
        disconnect(m_job, nullptr, this, nullptr);
    m_job = job;
    if (m_job) {
        connect(m_job, &FileTranscriptionJob::stateChanged, this, &JobRowViewModel::changed);
        connect(m_job, &FileTranscriptionJob::resultChanged, this, &JobRowViewModel::changed);
    }
    Q_EMIT jobChanged();
    Q_EMIT changed();
}

JobRowViewModel::Phase JobRowViewModel::phase() const
{
    // A row without a job counts as queued, which gives it the clock, the quiet tint and no
    // spinner or progress bar.
    return m_job ? m_job->phase() : Phase::queued;
}

QString JobRowViewModel::fileName() const
{
    return m_job ? m_job->fileName() : QString();
}

QString JobRowViewModel::statusSymbol() const
{
    switch (phase()) {
    case Phase::queued:
        return u"clock"_s;
    case Phase::downloadingModel:
        return u"arrow.down.circle"_s;
    case Phase::done:
        return u"checkmark.circle.fill"_s;
    case Phase::failed:
        return u"exclamationmark.triangle.fill"_s;
    // These are the two phases for which showsSpinner() is true; the empty symbol leaves the place
    // to the spinner. Keep both methods in step.
    case Phase::preparingModel:
    case Phase::running:
        break;
    }
    return {};
}

QString JobRowViewModel::statusTint() const
{
    switch (phase()) {
    case Phase::downloadingModel:
        return u"accent"_s;
    case Phase::done:
        return u"success"_s;
    case Phase::failed:
        return u"danger"_s;
    default:
        return u"inkTertiary"_s;
    }
}

bool JobRowViewModel::showsSpinner() const
{
    return phase() == Phase::preparingModel || phase() == Phase::running;
}

// Overlaps with showsSpinner() in one phase: running shows spinner and bar, downloading shows
// symbol and bar, preparing shows the spinner alone.
bool JobRowViewModel::showsProgress() const
{
    return phase() == Phase::downloadingModel || phase() == Phase::running;
}

// Clamped for the bar, so a fraction of 1.2 gives 1.0; phases without a bar give 0.
double JobRowViewModel::progress() const
{
    return m_job && showsProgress() ? JobProgress::barValue(m_job->fraction()) : 0.0;
}

QString JobRowViewModel::subtitle() const
{
    // Needed because phase() reports queued for a missing job, which would otherwise read
    // "Queued".
    if (!m_job)
        return {};
    switch (phase()) {
    case Phase::queued:
        return tr("Queued");
    case Phase::preparingModel:
        return tr("Loading model…");
    case Phase::downloadingModel:
        // Only %1 is replaced and the percent sign after it stays, so a fraction of 0.29 reads
        // "29%".
        return tr("Downloading file-transcription model %1% · one-time",
                  "Queue row while the batch model downloads; %1 is the percentage")
            .arg(JobProgress::percent(m_job->fraction()));
    case Phase::running:
        return m_job->stageName() + u' ' + JobProgress::percentText(m_job->fraction());
    case Phase::done: {
        const auto &result = m_job->result();
        // The result is optional and has its own signal, so the subtitle stays empty if the job is
        // done but holds none. With a duration of 75 seconds and a speed of 3.2 it reads "1:15 ·
        // 3.2× real-time".
        if (!result)
            return {};
        return tr("%1 · %2", "Queue row of a finished file: duration, then transcription speed")
            .arg(FileTranscriptionModel::durationString(result->duration),
                 FileTranscriptionModel::rtfxString(result->rtfx));
    }
    case Phase::failed:
        return m_job->message();
    }
    return {};
}

QString JobRowViewModel::subtitleTint() const
{
    switch (phase()) {
    case Phase::preparingModel:
    case Phase::downloadingModel:
    case Phase::running:
        return u"accentInk"_s;
    case Phase::done:
        return u"inkSecondary"_s;
    case Phase::failed:
        return u"danger"_s;
    case Phase::queued:
        break;
    }
    return u"inkTertiary"_s;
}

int JobRowViewModel::subtitleLines() const
{
    return phase() == Phase::failed ? 2 : 1;
}

// Decides the symbol, tooltip and accessible name of the trailing button together, so the three
// agree on whether it cancels or removes.
bool JobRowViewModel::showsCancel() const
{
    return m_job && m_job->state().isActive();
}

bool JobRowViewModel::showsRetry() const
{
    return phase() == Phase::failed;
}

QString JobRowViewModel::removeSymbol() const
{
    return showsCancel() ? u"xmark.circle.fill"_s : u"xmark"_s;
}

QString JobRowViewModel::removeHelp() const
{
    return showsCancel() ? tr("Cancel and remove") : tr("Remove from queue");
}

QString JobRowViewModel::removeLabel() const
{
    return showsCancel() ? tr("Cancel %1", "Accessible name of a queue row's cancel button; %1 is the file name")
                               .arg(fileName())
                         : tr("Remove %1", "Accessible name of a queue row's remove button; %1 is the file name")
                               .arg(fileName());
}

QString JobRowViewModel::retryLabel() const
{
    return tr("Retry %1", "Accessible name of a queue row's retry button; %1 is the file name").arg(fileName());
}

// Static and given the job directly, so it needs no row. Percentages come from the same
// JobProgress::percent() as the subtitle, so the spoken and the shown number agree.
QString JobRowViewModel::accessibilityState(const FileTranscriptionJob &job)
{
    switch (job.phase()) {
    case Phase::queued:
        return u"queued"_s;
    case Phase::preparingModel:
        return tr("loading the speech model",
                  "Screen reader state while the already-downloaded model loads into memory before transcription");
    case Phase::downloadingModel:
        return tr("downloading the file-transcription model, %1 percent",
                  "Screen reader state for the one-time batch model download, with progress percentage")
            .arg(JobProgress::percent(job.fraction()));
    case Phase::running:
        return tr("%1, %2 percent",
                  "Screen reader state: current transcription phase and progress. First arg is the phase name "
                  "(e.g. Transcribing), second is the percentage.")
            .arg(job.stageName())
            .arg(JobProgress::percent(job.fraction()));
    case Phase::done:
        return u"done"_s;
    case Phase::failed:
        return tr("failed, %1", "Screen reader state for a file that failed to transcribe, with the error message")
            .arg(job.message());
    }
    return {};
}

QString JobRowViewModel::accessibleName() const
{
    if (!m_job)
        return {};
    // Both values go into one arg() call, which fills the places in a single pass. With chained
    // calls, a file name containing "%2" would have the state inserted into it.
    return tr("%1, %2", "Accessible name of a queue row: the file name, then its state")
        .arg(fileName(), accessibilityState(*m_job));
}
