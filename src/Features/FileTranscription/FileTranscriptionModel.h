// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/FileTranscriptionServiceProtocol.h"
#include "Core/Models/FileTranscriptionResult.h"
#include "Core/Models/ModelKind.h"
#include "Features/FileTranscription/FileTranscriptionJob.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <QtQmlIntegration>

#include <memory>

/// The queue behind the Transcribe File section: the options for the next
/// file, the jobs (one per queued media file) and the selection. It works the
/// jobs one at a time through its own file-transcription service: it
/// downloads the batch model when its files are missing, loads the
/// recogniser, transcribes, and keeps the result with an editable copy of its
/// text. Removing a job that is being worked on cancels it logically: the
/// work runs to its end and its outcome is dropped. Nothing is persisted.
///
/// Main thread only. Writes that store an equal value notify nobody; `jobs`
/// notifies once per append, removal or clearing, even when nothing changed.
/// The static text and export operations are pure.
class FileTranscriptionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application; reached through AppContext.fileTranscription")
    Q_PROPERTY(bool multilingual READ isMultilingual WRITE setMultilingual NOTIFY modelChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool diarize READ diarize WRITE setDiarize NOTIFY diarizeChanged)
    Q_PROPERTY(bool didSeedDefaults READ didSeedDefaults WRITE setDidSeedDefaults NOTIFY didSeedDefaultsChanged)
    Q_PROPERTY(QList<QObject *> jobs READ jobObjects NOTIFY jobsChanged)
    Q_PROPERTY(QObject *selectedJob READ selectedJobObject NOTIFY selectedJobIDChanged)
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY isProcessingChanged)

public:
    using Job = FileTranscriptionJob;
    using JobPtr = std::shared_ptr<Job>;
    using Stage = FileTranscriptionServiceProtocol::TranscriptionStage;

    /// An empty queue working through `service`, which it shares with the
    /// tasks it starts (so that work in flight can end after the model).
    explicit FileTranscriptionModel(std::shared_ptr<FileTranscriptionServiceProtocol> service,
                                    QObject *parent = nullptr);
    ~FileTranscriptionModel() override;

    /// The 39 lower-case file-name extensions the queue accepts.
    static const QSet<QString> &supportedExtensions();
    /// Name filters for the open panel ("*.m4a", …), in the list's order.
    static QStringList nameFilters();

    /// The batch model kind used by the next job that starts; english at
    /// first. A kind whose model can't be had is refused.
    ModelKind model() const { return m_model; }
    void setModel(ModelKind model);
    /// Whether the batch model of `kind` is on disk or can be downloaded.
    bool canUse(ModelKind kind) const;
    bool isMultilingual() const { return m_model == ModelKind::multilingual; }
    void setMultilingual(bool multilingual);
    /// The language code for the next job; "auto" (the default) means none.
    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    /// Whether the next job that starts asks for speaker labels.
    bool diarize() const { return m_diarize; }
    void setDiarize(bool diarize);
    /// Set once by the workspace after it copied the defaults from the settings.
    bool didSeedDefaults() const { return m_didSeedDefaults; }
    void setDidSeedDefaults(bool seeded);

    /// The queue in display order; new jobs go to the end.
    const QList<JobPtr> &jobs() const { return m_jobs; }
    QList<QObject *> jobObjects() const;
    /// The job shown in the detail pane, by id; none at first.
    std::optional<QUuid> selectedJobID() const { return m_selectedJobID; }
    void setSelectedJobID(std::optional<QUuid> id);
    /// The first job whose id is the selection; null when there is none.
    JobPtr selectedJob() const;
    QObject *selectedJobObject() const { return selectedJob().get(); }
    /// Selects `job` (a job of this queue), or nothing for null.
    Q_INVOKABLE void selectJob(QObject *job);
    /// True from the start of a job until the pump finds no queued job.
    bool isProcessing() const { return m_isProcessing; }

    /// Loads the batch recogniser of `model` in the background when its files
    /// are there and it is not loaded yet; a failure is ignored.
    Q_INVOKABLE void prewarmIfPossible();
    /// Appends a queued job for each local file URL with a supported
    /// extension that no job of the list has yet, and starts the work.
    Q_INVOKABLE void enqueue(const QList<QUrl> &urls);
    /// Removes `job`, cancelling it logically when it is being worked on.
    void remove(const JobPtr &job);
    Q_INVOKABLE void remove(QObject *job);
    /// Removes the done and failed jobs.
    Q_INVOKABLE void clearFinished();
    /// Starts working through the queued jobs unless that runs already.
    Q_INVOKABLE void startPumpIfNeeded();
    /// Queues a job again: clears its result and edited text, sets it queued
    /// and starts the work. It is taken in its list position.
    void retry(const JobPtr &job);
    Q_INVOKABLE void retry(QObject *job);
    /// True when clearFinished() would drop a transcript the user edited, so
    /// the view asks first (retry and removal: `Job::isEdited`).
    Q_INVOKABLE bool clearFinishedDropsEdits() const;

    /// The initial editor text of a result: its text, or with speakers one
    /// paragraph per change of speaker ("Speaker 1: …"), blank lines between.
    static QString composeText(const FileTranscriptionResult &result);
    /// "Preparing audio", "Transcribing" or "Identifying speakers", localised.
    static QString stageName(Stage stage);
    /// Seconds as "m:ss" or "h:mm:ss", rounded; 0:00 when not positive or not finite.
    static QString durationString(double seconds);
    /// "3.2× real-time", localised; "—" when not positive or not finite.
    static QString rtfxString(double rtfx);
    /// The plain-text export: the edited text exactly.
    static QString plainText(const Job &job);
    /// The Markdown export: title, a line of facts, the edited paragraphs with
    /// speaker labels in bold; ends with one newline.
    static QString markdown(const Job &job);
    /// The JSON export, pretty printed with sorted keys. A number that is not
    /// finite is written as 0, so the export is never empty.
    static QString json(const Job &job);

Q_SIGNALS:
    void modelChanged();
    void languageChanged();
    void diarizeChanged();
    void didSeedDefaultsChanged();
    void jobsChanged();
    void selectedJobIDChanged();
    void isProcessingChanged();
    /// The pre-warm ended (loaded or failed); jobs waiting for it go on.
    void prewarmEnded();

private:
    QCoro::Task<> runPump();
    QCoro::Task<> process(JobPtr job);
    QCoro::Task<> runPrewarm(ModelKind kind, std::optional<QString> language);
    /// The language option as the service takes it: none for "auto".
    std::optional<QString> requestedLanguage() const;
    bool takeCancelled(const Job &job);
    void fail(Job &job, const QString &what, const QString &message);
    void finish(Job &job, FileTranscriptionResult result);
    JobPtr find(QObject *job) const;
    void setProcessing(bool processing);
    void removeWhere(const std::function<bool(const Job &)> &drop);
    void reselectIfGone();
    FileTranscriptionServiceProtocol::FractionProgress downloadProgress(const JobPtr &job);
    FileTranscriptionServiceProtocol::StageProgress transcriptionProgress(const JobPtr &job);

    ModelKind m_model = ModelKind::english;
    QString m_language = QStringLiteral("auto");
    bool m_diarize = false;
    bool m_didSeedDefaults = false;
    QList<JobPtr> m_jobs;
    std::optional<QUuid> m_selectedJobID;
    bool m_isProcessing = false;
    QSet<QUuid> m_cancelledJobIDs;
    std::shared_ptr<FileTranscriptionServiceProtocol> m_service;
    bool m_pumpRunning = false;
    bool m_prewarmRunning = false;
    std::optional<QUuid> m_takenJobID;
};
