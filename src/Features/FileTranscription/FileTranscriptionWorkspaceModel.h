// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Settings/SettingsStore.h"
#include "Features/FileTranscription/FileTranscriptionModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration>

/// The Transcribe File page over the window's queue: files from the picker
/// and from drops, the options of the next transcriptions (locked while the
/// queue works), the queue's header, and the questions asked before an
/// edited transcript is dropped. The options are copied from the settings
/// once per queue and never written back. Main thread only.
class FileTranscriptionWorkspaceModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FileTranscriptionModel *fileModel READ fileModel WRITE setFileModel NOTIFY fileModelChanged REQUIRED)
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY settingsChanged REQUIRED)

    /// The model picker's choice: 0 English, 1 Multilingual.
    Q_PROPERTY(int modelIndex READ modelIndex WRITE setModelIndex NOTIFY optionsChanged)
    Q_PROPERTY(QStringList modelNames READ modelNames CONSTANT)
    /// The picker's models that can't be had, by index: shown, not chosen.
    Q_PROPERTY(QVariantList unavailableModels READ unavailableModels NOTIFY fileModelChanged)
    /// Why they can't be had; empty when every model can.
    Q_PROPERTY(QString modelHelp READ modelHelp NOTIFY fileModelChanged)
    /// The language picker's entries (display names) and the chosen one.
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex WRITE setLanguageIndex NOTIFY optionsChanged)
    /// The language picker works only for the multilingual model.
    Q_PROPERTY(bool languageEnabled READ languageEnabled NOTIFY optionsChanged)
    Q_PROPERTY(bool diarize READ diarize WRITE setDiarize NOTIFY optionsChanged)
    /// The options are locked while the queue works; the help says why.
    Q_PROPERTY(bool optionsLocked READ optionsLocked NOTIFY processingChanged)
    Q_PROPERTY(QString optionsHelp READ optionsHelp NOTIFY processingChanged)

    Q_PROPERTY(bool hasJobs READ hasJobs NOTIFY jobsChanged)
    /// The number of jobs as shown beside "QUEUE", and as spoken.
    Q_PROPERTY(QString jobCountText READ jobCountText NOTIFY jobsChanged)
    Q_PROPERTY(QString jobCountAccessible READ jobCountAccessible NOTIFY jobsChanged)
    /// Some job is done or failed: "Clear finished" shows.
    Q_PROPERTY(bool showsClearFinished READ showsClearFinished NOTIFY jobsChanged)
    /// The file picker's filters: the accepted types first, then all files.
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

public:
    explicit FileTranscriptionWorkspaceModel(QObject *parent = nullptr);

    FileTranscriptionModel *fileModel() const { return m_fileModel; }
    void setFileModel(FileTranscriptionModel *model);
    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);

    int modelIndex() const;
    void setModelIndex(int index);
    QStringList modelNames() const;
    QVariantList unavailableModels() const;
    QString modelHelp() const;
    QStringList languageNames() const;
    int languageIndex() const;
    void setLanguageIndex(int index);
    bool languageEnabled() const;
    bool diarize() const;
    void setDiarize(bool on);
    bool optionsLocked() const;
    QString optionsHelp() const;
    bool hasJobs() const;
    QString jobCountText() const;
    QString jobCountAccessible() const;
    bool showsClearFinished() const;
    QStringList nameFilters() const;

    /// Each time the page shows: copies the dictation model and language
    /// from the settings the first time for this queue, then asks the queue
    /// to load its recogniser ahead.
    Q_INVOKABLE void pageShown();
    /// Whether a drag carrying `urls` may drop: some are local files.
    Q_INVOKABLE bool acceptsDrop(const QList<QUrl> &urls) const;
    /// Queues the local files among `urls`, in their order; the queue
    /// drops unsupported and repeated files itself.
    Q_INVOKABLE void addFiles(const QList<QUrl> &urls);
    /// "Clear finished": clears at once, or, when that would drop an edited
    /// transcript, asks first through confirmationRequested.
    Q_INVOKABLE void clearFinished();
    /// Removes `job`, asking first when it holds an edited transcript.
    Q_INVOKABLE void remove(FileTranscriptionJob *job);
    /// Queues the failed `job` again.
    Q_INVOKABLE void retry(FileTranscriptionJob *job);
    /// Makes `job` the shown one.
    Q_INVOKABLE void select(FileTranscriptionJob *job);
    /// The user agreed: does what was asked about.
    Q_INVOKABLE void confirm();
    /// The user declined: nothing happens.
    Q_INVOKABLE void dismissConfirmation();

    /// The drop zone's title and symbol, idle or with a drag over it.
    Q_INVOKABLE QString dropTitle(bool targeted) const;
    Q_INVOKABLE QString dropSymbol(bool targeted) const;

Q_SIGNALS:
    void fileModelChanged();
    void settingsChanged();
    void optionsChanged();
    void processingChanged();
    void jobsChanged();
    /// Asks the user before an edited transcript is dropped; confirm() or
    /// dismissConfirmation() answers.
    void confirmationRequested(const QString &title, const QString &message, const QString &action);

private:
    QPointer<FileTranscriptionModel> m_fileModel;
    QPointer<SettingsStore> m_settings;
    std::function<void()> m_pending;
};
