// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/FileTranscription/FileTranscriptionJob.h"

#include "Features/FileTranscription/FileTranscriptionModel.h"

#include <QJSEngine>

#include <algorithm>

// Keeps one job's state, result and editable text, and signals their changes. The queue moves a
// job along with setState and, on success, calls setResult and then setEditedText. isEdited and
// diarizationUnavailable are not stored but worked out from those fields on each call.
bool FileTranscriptionJob::State::isActive() const
{
    return phase == Phase::preparingModel || phase == Phase::downloadingModel || phase == Phase::running;
}

bool FileTranscriptionJob::State::isFinished() const
{
    return phase == Phase::done || phase == Phase::failed;
}

FileTranscriptionJob::FileTranscriptionJob(const QUrl &url, QObject *parent)
    : QObject(parent)
    , m_url(url)
{
    // The queue owns its jobs through shared pointers; QML must never delete one.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

QString FileTranscriptionJob::fileName() const
{
    return m_url.fileName();
}

void FileTranscriptionJob::setState(const State &state)
{
    // Compares all four fields, so a progress report that repeats the stage and fraction emits
    // nothing.
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

QString FileTranscriptionJob::stageName() const
{
    return FileTranscriptionModel::stageName(m_state.stage);
}

void FileTranscriptionJob::setResult(std::optional<FileTranscriptionResult> result)
{
    m_result = std::move(result);
    Q_EMIT resultChanged();
}

void FileTranscriptionJob::setEditedText(const QString &text)
{
    if (m_editedText == text)
        return;
    m_editedText = text;
    Q_EMIT editedTextChanged();
}

bool FileTranscriptionJob::isEdited() const
{
    // Composes the text anew each time, so undoing an edit by hand makes the job unedited again.
    // Without a result there is nothing to compare with and the answer is false.
    return m_result && m_editedText != FileTranscriptionModel::composeText(*m_result);
}

void FileTranscriptionJob::setDiarizationRequested(bool requested)
{
    if (m_diarizationRequested == requested)
        return;
    m_diarizationRequested = requested;
    Q_EMIT diarizationRequestedChanged();
}

bool FileTranscriptionJob::diarizationUnavailable() const
{
    if (!m_diarizationRequested || !m_result)
        return false;
    // A result with no segments at all also counts as unavailable.
    return std::none_of(m_result->segments.begin(), m_result->segments.end(),
                        [](const TranscriptSegment &segment) { return segment.speaker.has_value(); });
}
