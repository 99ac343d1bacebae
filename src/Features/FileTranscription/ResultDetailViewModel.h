// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/FileTranscriptionResult.h"
#include "Core/Models/HistoryExportFormat.h"
#include "Core/Runtime/ClockTimer.h"
#include "Features/FileTranscription/FileTranscriptionJob.h"
#include "Features/FileTranscription/FileTranscriptionModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQmlIntegration>

#include <vector>

class Clock;

/// The detail pane of the selected file: the header's facts (chips, or the
/// source folder before there is a result), the body for the job's state (a
/// notice, the live progress, the failure with "Try again", or the editable
/// transcript), copy with its short confirmation, and the exports. A fresh
/// instance is made for each selected job, so the copy confirmation and an
/// export error never carry over. Main thread only.
class ResultDetailViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FileTranscriptionModel *model READ model WRITE setModel NOTIFY modelChanged REQUIRED)
    Q_PROPERTY(FileTranscriptionJob *job READ job WRITE setJob NOTIFY jobChanged REQUIRED)
    Q_PROPERTY(QString fileName READ fileName NOTIFY jobChanged)

    /// "placeholder", "running", "failure" or "editor".
    Q_PROPERTY(QString bodyKind READ bodyKind NOTIFY stateChanged)
    /// The placeholder's symbol, title and message (queued, loading, downloading).
    Q_PROPERTY(QString placeholderSymbol READ placeholderSymbol NOTIFY stateChanged)
    Q_PROPERTY(QString placeholderTitle READ placeholderTitle NOTIFY stateChanged)
    Q_PROPERTY(QString placeholderMessage READ placeholderMessage NOTIFY stateChanged)
    /// The running view: its symbol, stage name, progress, percentage and,
    /// while the audio is read, a note.
    Q_PROPERTY(QString runningSymbol READ runningSymbol NOTIFY stateChanged)
    Q_PROPERTY(QString stageName READ stageName NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY stateChanged)
    Q_PROPERTY(QString runningNote READ runningNote NOTIFY stateChanged)
    /// The failure's message, in full.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY stateChanged)
    /// Copy and export show (the job is done).
    Q_PROPERTY(bool showsExport READ showsExport NOTIFY stateChanged)

    /// The header's chips, each a map of text, symbol, tint (a theme role)
    /// and help (a tooltip, maybe empty); empty without a result.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY resultChanged)
    /// The folder of the source file, shown instead of the chips without a result.
    Q_PROPERTY(QString folderPath READ folderPath NOTIFY jobChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)

    /// The job's editable transcript; each write goes to the job at once.
    Q_PROPERTY(QString editedText READ editedText WRITE setEditedText NOTIFY editedTextChanged)

    /// True for 1.5 s after a copy.
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(QString copyText READ copyText NOTIFY copiedChanged)
    Q_PROPERTY(QString copySymbol READ copySymbol NOTIFY copiedChanged)
    Q_PROPERTY(QString copyAccessibleName READ copyAccessibleName NOTIFY copiedChanged)

    /// The description of the last failed export; empty when none.
    Q_PROPERTY(QString exportError READ exportError NOTIFY exportErrorChanged)

public:
    explicit ResultDetailViewModel(QObject *parent = nullptr);
    ~ResultDetailViewModel() override;

    FileTranscriptionModel *model() const { return m_model; }
    void setModel(FileTranscriptionModel *model);
    FileTranscriptionJob *job() const { return m_job; }
    void setJob(FileTranscriptionJob *job);
    /// The clock of the copy confirmation; the system clock unless set.
    void setClock(Clock &clock) { m_clock = &clock; }

    QString fileName() const;
    QString bodyKind() const;
    QString placeholderSymbol() const;
    QString placeholderTitle() const;
    QString placeholderMessage() const;
    QString runningSymbol() const;
    QString stageName() const;
    double progress() const;
    QString percentText() const;
    QString runningNote() const;
    QString failureMessage() const;
    bool showsExport() const;
    QVariantList chips() const;
    QString folderPath() const;
    bool hasResult() const;
    QString editedText() const;
    void setEditedText(const QString &text);
    bool copied() const { return m_copied; }
    QString copyText() const;
    QString copySymbol() const;
    QString copyAccessibleName() const;
    QString exportError() const { return m_exportError; }

    /// Puts the edited text on the clipboard (even when empty) and shows
    /// "Copied" for 1.5 s.
    Q_INVOKABLE void copyToClipboard();
    /// Cancels the running job: removes it from the queue.
    Q_INVOKABLE void cancel();
    /// Queues the failed job again, dropping its result and text.
    Q_INVOKABLE void retry();
    /// The file the save dialog proposes for an export in `format` (a
    /// HistoryExportFormat index): next to the source, named after it.
    Q_INVOKABLE QUrl exportProposal(int format) const;
    /// The folder the save dialog opens in: the source's.
    Q_INVOKABLE QUrl exportFolder() const;
    /// The save dialog's name filter for `format`.
    Q_INVOKABLE QString exportFilter(int format) const;
    /// Writes the export in `format` to `file` (UTF-8, replaced whole or
    /// not at all). On failure logs it and sets `exportError`; false then.
    Q_INVOKABLE bool writeExport(int format, const QUrl &file);
    /// Closes the export error.
    Q_INVOKABLE void dismissExportError();

    /// The number of distinct speaker labels among the result's segments.
    static int speakerCount(const FileTranscriptionResult &result);
    /// The proposed name of an export: the source's name without its last
    /// extension, then the format's ("interview.m4a" → "interview.md").
    static QString exportFileName(const QString &sourceName, HistoryExportFormat format);
    /// The text of an export of `job`.
    static QString exportText(const FileTranscriptionJob &job, HistoryExportFormat format);

Q_SIGNALS:
    void modelChanged();
    void jobChanged();
    void stateChanged();
    void resultChanged();
    void editedTextChanged();
    void copiedChanged();
    void exportErrorChanged();

private:
    using Phase = FileTranscriptionJob::Phase;
    Phase phase() const;
    void setCopied(bool copied);
    void setExportError(const QString &error);

    QPointer<FileTranscriptionModel> m_model;
    QPointer<FileTranscriptionJob> m_job;
    Clock *m_clock = nullptr;
    std::vector<ClockTimer> m_copyTimers;
    bool m_copied = false;
    QString m_exportError;
};
