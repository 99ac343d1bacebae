// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/AppSection.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <functional>

class AppCoordinator;

/// What the interface asks of the coordinator: the menu and tray commands,
/// the selected section, and a wrapper for each of the coordinator's
/// long-running operations. Each wrapper starts the operation and returns at
/// once; `busy` tells whether any is still running and `lastError` holds the
/// message of the last one that failed. Enumerations cross as their raw
/// values ("english", "microphone"…); an unknown raw value sets `lastError`
/// and starts nothing. Main thread only.
class CoordinatorCommands : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application; reached through AppContext.commands")
    /// "Stop Dictation" while listening, "Start Dictation" otherwise.
    Q_PROPERTY(QString dictationTitle READ dictationTitle NOTIFY statusTextChanged)
    /// The coordinator's status in one line ("Ready · on-device", "Listening…"…).
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    /// The coordinator's error banner, else its session notice (which stays
    /// until dismissed); empty when there is neither.
    Q_PROPERTY(QString banner READ banner NOTIFY bannerChanged)
    /// The selected section of the main window, as its raw value ("dictate"…).
    Q_PROPERTY(QString section READ section WRITE selectSection NOTIFY sectionChanged)
    /// The selected section's title, localised: the main window's title.
    Q_PROPERTY(QString sectionTitle READ sectionTitle NOTIFY sectionChanged)
    /// Whether an operation started here is still running.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// The message of the last operation that failed; empty when none did.
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)

public:
    /// The page "Quenvo Help" opens: the speech toolkit's public project.
    static const QString helpAddress;

    /// Drives `coordinator`, which must outlive the commands. `activate`
    /// brings the application to the front.
    CoordinatorCommands(AppCoordinator &coordinator, std::function<void()> activate, QObject *parent = nullptr);

    QString dictationTitle() const;
    QString statusText() const;
    QString banner() const;
    QString section() const;
    QString sectionTitle() const;
    bool busy() const { return m_running > 0; }
    QString lastError() const { return m_lastError; }

    /// Selects the section with raw value `raw`; an unknown value is ignored.
    void selectSection(const QString &raw);

    /// "Settings…": the main window on General.
    Q_INVOKABLE void openSettings() { openSection(AppSection::general); }
    /// "Check for Updates…".
    Q_INVOKABLE void checkForUpdates();
    /// "Start Dictation" / "Stop Dictation", decided when it runs.
    Q_INVOKABLE void toggleDictation();
    /// "Start Dictation" with the default configuration.
    Q_INVOKABLE void startDictation();
    /// "Stop Dictation".
    Q_INVOKABLE void stopDictation();
    /// "Cancel Dictation".
    Q_INVOKABLE void cancelDictation();
    /// Pauses or resumes the session that is listening.
    Q_INVOKABLE void togglePause();
    /// "History".
    Q_INVOKABLE void openHistory() { openSection(AppSection::history); }
    /// "Transcribe File…".
    Q_INVOKABLE void transcribeFile() { openSection(AppSection::transcribeFile); }
    /// Removes the error banner, or when none shows, the session notice
    /// (the banner's close button).
    Q_INVOKABLE void dismissBanner();
    /// "Quenvo Help": the project page in the browser.
    Q_INVOKABLE void openHelp();
    /// "Open Quenvo": the main window, brought forward.
    Q_INVOKABLE void openMain();
    /// Selects the section with raw value `raw`, brings the application
    /// forward and asks for the main window.
    Q_INVOKABLE void openSectionNamed(const QString &raw);

    /// The microphone test.
    Q_INVOKABLE void startMicTest();
    Q_INVOKABLE void stopMicTest();

    /// Speech models, by `ModelKind` raw value.
    Q_INVOKABLE void downloadModel(const QString &kind);
    Q_INVOKABLE void repairModel(const QString &kind);
    Q_INVOKABLE void revealModel(const QString &kind);
    Q_INVOKABLE void switchModel(const QString &kind);
    /// Deletes a speech model's files; the coordinator refuses while the
    /// model is busy (see AppCoordinator::deleteRefusal).
    Q_INVOKABLE void deleteModel(const QString &kind);
    Q_INVOKABLE void refreshDownloadStates();
    Q_INVOKABLE void warmActiveModel();
    /// File-transcription models, by `ModelKind` raw value.
    Q_INVOKABLE void downloadBatchModel(const QString &kind);
    Q_INVOKABLE void revealBatchModel(const QString &kind);
    Q_INVOKABLE void deleteBatchModel(const QString &kind);
    Q_INVOKABLE void refreshBatchDownloadStates();
    /// The polish model.
    Q_INVOKABLE void downloadPolishModel();
    Q_INVOKABLE void removePolishModel();
    Q_INVOKABLE void refreshPolishModelState();
    /// Permissions, by `PermissionKind` raw value.
    Q_INVOKABLE void requestPermission(const QString &kind);
    Q_INVOKABLE void refreshPermissions();

    /// Selects `section`, brings the application forward and asks for the
    /// main window.
    void openSection(AppSection section);

    /// Runs `task` (already started) to its end: counts it in `busy` and
    /// puts the message of an exception that escapes it into `lastError`.
    void track(QCoro::Task<> task, QString what);

Q_SIGNALS:
    void statusTextChanged();
    void bannerChanged();
    void sectionChanged();
    void busyChanged();
    void lastErrorChanged();

private:
    QCoro::Task<> guarded(QCoro::Task<> task, QString what);
    void setLastError(const QString &message);
    /// Runs `operation(value)` for the enumeration case named `raw`.
    template<typename Enum>
    void withCase(const QString &raw, QString what, std::function<QCoro::Task<>(Enum)> operation);

    AppCoordinator &m_coordinator;
    std::function<void()> m_activate;
    int m_running = 0;
    QString m_lastError;
};
