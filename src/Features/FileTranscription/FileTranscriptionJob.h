// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/FileTranscriptionServiceProtocol.h"
#include "Core/Models/FileTranscriptionResult.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QtQmlIntegration>

#include <optional>

/// One queued media file of the file-transcription queue: its state, and once
/// done its result with the user's editable copy of the text. Main thread
/// only. Writes that store an equal value notify nobody, except `result`,
/// which notifies on every write.
class FileTranscriptionJob : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the file-transcription queue")
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
    Q_PROPERTY(Phase phase READ phase NOTIFY stateChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY stateChanged)
    Q_PROPERTY(QString stageName READ stageName NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    Q_PROPERTY(QString editedText READ editedText WRITE setEditedText NOTIFY editedTextChanged)
    Q_PROPERTY(bool isEdited READ isEdited NOTIFY editedTextChanged)
    Q_PROPERTY(bool diarizationRequested READ diarizationRequested NOTIFY diarizationRequestedChanged)
    Q_PROPERTY(bool diarizationUnavailable READ diarizationUnavailable NOTIFY resultChanged)

public:
    using Stage = FileTranscriptionServiceProtocol::TranscriptionStage;

    /// The case of a job's state.
    enum class Phase { queued, preparingModel, downloadingModel, running, done, failed };
    Q_ENUM(Phase)

    /// Where the job stands. `fraction` belongs to downloadingModel and
    /// running, `stage` to running, `message` to failed; the other fields keep
    /// their defaults, so that two states are equal when their case and their
    /// case's payload are.
    struct State
    {
        Phase phase = Phase::queued;
        double fraction = 0.0;
        Stage stage = Stage::decoding;
        QString message;

        static State queued() { return {}; }
        static State preparingModel() { return make(Phase::preparingModel); }
        static State downloadingModel(double fraction) { return make(Phase::downloadingModel, fraction); }
        static State running(Stage stage, double fraction) { return make(Phase::running, fraction, stage); }
        static State done() { return make(Phase::done); }
        static State failed(const QString &message) { return make(Phase::failed, 0.0, Stage::decoding, message); }

        /// True while the queue works on the job (preparing, downloading, running).
        bool isActive() const;
        /// True for done and failed.
        bool isFinished() const;
        friend bool operator==(const State &, const State &) = default;

    private:
        static State make(Phase phase, double fraction = 0.0, Stage stage = Stage::decoding, QString message = {})
        {
            return {phase, fraction, stage, std::move(message)};
        }
    };

    /// A queued job for the local file `url`, with a new id.
    explicit FileTranscriptionJob(const QUrl &url, QObject *parent = nullptr);

    /// Identity; selection and cancellation refer to it.
    QUuid id() const { return m_id; }
    /// The file to transcribe.
    QUrl url() const { return m_url; }
    /// The file's name with its extension (the URL's last component).
    QString fileName() const;

    /// The current state.
    const State &state() const { return m_state; }
    /// Stores `state`; notifies only when it differs.
    void setState(const State &state);
    Phase phase() const { return m_state.phase; }
    double fraction() const { return m_state.fraction; }
    Stage stage() const { return m_state.stage; }
    /// The localised name of the running stage.
    QString stageName() const;
    QString message() const { return m_state.message; }

    /// The transcript, set when the job is done.
    const std::optional<FileTranscriptionResult> &result() const { return m_result; }
    /// Stores `result` and notifies, even when it is unchanged.
    void setResult(std::optional<FileTranscriptionResult> result);
    bool hasResult() const { return m_result.has_value(); }

    /// The user's editable copy of the transcript text; the exports read it.
    QString editedText() const { return m_editedText; }
    void setEditedText(const QString &text);
    /// True when the user changed the text: it differs from the text composed
    /// from the result. Dropping such a job (retry, removal, clearing) loses
    /// the edit, so the views ask first.
    bool isEdited() const;

    /// The speaker option in force when the job last started.
    bool diarizationRequested() const { return m_diarizationRequested; }
    void setDiarizationRequested(bool requested);
    /// True when speakers were asked for, a result is present and none of its
    /// segments carries a speaker label.
    bool diarizationUnavailable() const;

Q_SIGNALS:
    void stateChanged();
    void resultChanged();
    void editedTextChanged();
    void diarizationRequestedChanged();

private:
    const QUuid m_id = QUuid::createUuid();
    const QUrl m_url;
    State m_state;
    std::optional<FileTranscriptionResult> m_result;
    QString m_editedText;
    bool m_diarizationRequested = false;
};
