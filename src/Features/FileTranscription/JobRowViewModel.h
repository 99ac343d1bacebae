// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/FileTranscription/FileTranscriptionJob.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

/// One row of the file-transcription queue: the status symbol, the one-line
/// status or progress, the trailing control and what a screen reader says,
/// all following the job live. The row changes nothing itself: its buttons
/// call the workspace. Colours are named by their theme role ("accent",
/// "inkTertiary", "success", "danger"…). Main thread only.
class JobRowViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FileTranscriptionJob *job READ job WRITE setJob NOTIFY jobChanged REQUIRED)
    Q_PROPERTY(QString fileName READ fileName NOTIFY jobChanged)
    /// The status symbol; empty while a spinner takes its place.
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed)
    Q_PROPERTY(QString statusTint READ statusTint NOTIFY changed)
    /// A spinner instead of a status symbol (loading the model, running).
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY changed)
    /// A progress bar above the subtitle (downloading, running).
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY changed)
    /// The progress bar's value, 0…1; 0 for a value that is not a number.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString subtitleTint READ subtitleTint NOTIFY changed)
    /// How many lines the subtitle may take (a failure's message gets two).
    Q_PROPERTY(int subtitleLines READ subtitleLines NOTIFY changed)
    /// The trailing button cancels work in progress instead of removing.
    Q_PROPERTY(bool showsCancel READ showsCancel NOTIFY changed)
    /// A retry button before the remove button.
    Q_PROPERTY(bool showsRetry READ showsRetry NOTIFY changed)
    /// The trailing button's symbol, tooltip and accessible name.
    Q_PROPERTY(QString removeSymbol READ removeSymbol NOTIFY changed)
    Q_PROPERTY(QString removeHelp READ removeHelp NOTIFY changed)
    Q_PROPERTY(QString removeLabel READ removeLabel NOTIFY changed)
    Q_PROPERTY(QString retryLabel READ retryLabel NOTIFY jobChanged)
    /// The row's accessible name: "file name, state".
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)

public:
    using Phase = FileTranscriptionJob::Phase;

    explicit JobRowViewModel(QObject *parent = nullptr);

    FileTranscriptionJob *job() const { return m_job; }
    void setJob(FileTranscriptionJob *job);

    QString fileName() const;
    QString statusSymbol() const;
    QString statusTint() const;
    bool showsSpinner() const;
    bool showsProgress() const;
    double progress() const;
    QString subtitle() const;
    QString subtitleTint() const;
    int subtitleLines() const;
    bool showsCancel() const;
    bool showsRetry() const;
    QString removeSymbol() const;
    QString removeHelp() const;
    QString removeLabel() const;
    QString retryLabel() const;
    QString accessibleName() const;

    /// What a screen reader says of the job's state after its name.
    static QString accessibilityState(const FileTranscriptionJob &job);

Q_SIGNALS:
    void jobChanged();
    void changed();

private:
    Phase phase() const;

    QPointer<FileTranscriptionJob> m_job;
};
