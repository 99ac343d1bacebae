// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/AppSection.h"

#include <QObject>
#include <QString>

#include <functional>

class AppCoordinator;

/// The menu commands of the main window and the tray menu, and the one-line
/// status and banner the main window shows. Main thread only.
class QuenvoCommands : public QObject
{
    Q_OBJECT
    /// "Stop Dictation" while listening, "Start Dictation" otherwise.
    Q_PROPERTY(QString dictationTitle READ dictationTitle NOTIFY statusTextChanged)
    /// The coordinator's status in one line ("Ready · on-device", "Listening…"…).
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    /// The coordinator's error banner; empty when there is none.
    Q_PROPERTY(QString banner READ banner NOTIFY bannerChanged)

public:
    /// The page "Quenvo Help" opens: the speech toolkit's public project.
    static const QString helpAddress;

    /// Drives `coordinator`, which must outlive the commands. `activate`
    /// brings the application to the front.
    QuenvoCommands(AppCoordinator &coordinator, std::function<void()> activate, QObject *parent = nullptr);

    QString dictationTitle() const;
    QString statusText() const;
    QString banner() const;

    /// "Settings…": the main window on General.
    Q_INVOKABLE void openSettings() { openSection(AppSection::general); }
    /// "Check for Updates…".
    Q_INVOKABLE void checkForUpdates();
    /// "Start Dictation" / "Stop Dictation", decided when it runs.
    Q_INVOKABLE void toggleDictation();
    /// "Cancel Dictation".
    Q_INVOKABLE void cancelDictation();
    /// "History".
    Q_INVOKABLE void openHistory() { openSection(AppSection::history); }
    /// "Transcribe File…".
    Q_INVOKABLE void transcribeFile() { openSection(AppSection::transcribeFile); }
    /// "Quenvo Help": the project page in the browser.
    Q_INVOKABLE void openHelp();
    /// "Open Quenvo": the main window, brought forward.
    Q_INVOKABLE void openMain();

    /// Selects `section`, brings the application forward and asks for the
    /// main window.
    void openSection(AppSection section);

Q_SIGNALS:
    void statusTextChanged();
    void bannerChanged();

private:
    AppCoordinator &m_coordinator;
    std::function<void()> m_activate;
};
