// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Models/HistoryExportFormat.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Main/RunningAppsSource.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

/// The History & Privacy page: the history switch and retention, the debug
/// recordings switch, export and erase of the whole history, and the
/// applications whose dictations are never saved. The switches write the
/// settings only; the coordinator acts on them. Main thread only.
class HistoryPrivacyViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged REQUIRED)
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY settingsChanged REQUIRED)
    /// The running applications the picker offers.
    Q_PROPERTY(RunningAppsSource *runningApps READ runningApps WRITE setRunningApps NOTIFY runningAppsChanged REQUIRED)

    Q_PROPERTY(bool historyEnabled READ historyEnabled WRITE setHistoryEnabled NOTIFY historyEnabledChanged)
    Q_PROPERTY(bool keepAudioForDebug READ keepAudioForDebug WRITE setKeepAudioForDebug NOTIFY keepAudioForDebugChanged)

    /// Days entries are kept (0: forever), within 0…retentionLimit.
    Q_PROPERTY(int retentionDays READ retentionDays WRITE setRetentionDays NOTIFY retentionChanged)
    /// The retention picker's option texts: the presets, plus the current
    /// value when it is none of them.
    Q_PROPERTY(QStringList retentionOptions READ retentionOptions NOTIFY retentionChanged)
    /// The option showing the current value.
    Q_PROPERTY(int retentionIndex READ retentionIndex WRITE chooseRetention NOTIFY retentionChanged)
    Q_PROPERTY(QString retentionHelp READ retentionHelp NOTIFY retentionChanged)
    /// The stepper's spoken value ("Forever", "1 day", "30 days").
    Q_PROPERTY(QString retentionValueText READ retentionValueText NOTIFY retentionChanged)
    Q_PROPERTY(int maxRetentionDays READ maxRetentionDays CONSTANT)

    Q_PROPERTY(QStringList exportFormats READ exportFormats CONSTANT)
    Q_PROPERTY(int exportFormatIndex READ exportFormatIndex WRITE setExportFormatIndex NOTIFY exportFormatChanged)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY isExportingChanged)

    /// The result of the last export or erase; empty when none.
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY statusChanged)

    /// The excluded applications, in stored order: maps of bundleID, name,
    /// identifier (the line under the name: bundleID, or empty when the name
    /// is the bundleID), iconUrl (empty when none), removeLabel and isLast.
    Q_PROPERTY(QVariantList excludedApps READ excludedApps NOTIFY excludedChanged)
    /// The picker sheet shows.
    Q_PROPERTY(bool isPickingApp READ isPickingApp NOTIFY pickerChanged)
    /// The picker's applications: maps of bundleID, name, identifier (as
    /// above), iconUrl, excluded and accessibleName.
    Q_PROPERTY(QVariantList pickerApps READ pickerApps NOTIFY pickerChanged)

public:
    static constexpr int retentionLimit = 3650;
    /// The retention presets, in picker order.
    static const QList<int> retentionPresets;

    /// Finds an installed application's name for an identifier; empty when none.
    using NameLookup = std::function<QString(const QString &)>;
    /// Finds an application's icon file for an identifier; empty when none.
    using IconLookup = std::function<QUrl(const QString &)>;

    explicit HistoryPrivacyViewModel(QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);
    RunningAppsSource *runningApps() const { return m_runningApps; }
    void setRunningApps(RunningAppsSource *apps);
    /// Desktop entries by default; tests set their own.
    void setLookups(NameLookup names, IconLookup icons);

    bool historyEnabled() const;
    void setHistoryEnabled(bool on);
    bool keepAudioForDebug() const;
    void setKeepAudioForDebug(bool on);

    int retentionDays() const;
    void setRetentionDays(int days);
    QStringList retentionOptions() const;
    int retentionIndex() const;
    void chooseRetention(int index);
    QString retentionHelp() const;
    QString retentionValueText() const;
    int maxRetentionDays() const { return retentionLimit; }

    QStringList exportFormats() const;
    int exportFormatIndex() const { return int(m_exportFormat); }
    void setExportFormatIndex(int index);
    bool isExporting() const { return m_isExporting; }
    QString statusText() const { return m_statusText; }
    bool statusIsError() const { return m_statusIsError; }

    QVariantList excludedApps() const;
    bool isPickingApp() const { return m_isPickingApp; }
    QVariantList pickerApps() const { return m_pickerApps; }

    /// Starts an export: reads the history, and asks the page for a file
    /// through exportFileRequested, or reports why there is nothing to save.
    Q_INVOKABLE void beginExport();
    /// Writes the prepared export to `file` (UTF-8, replaced whole or not at all).
    Q_INVOKABLE void finishExport(const QUrl &file);
    /// The user closed the file dialog without choosing a file.
    Q_INVOKABLE void cancelExport();
    /// Erases every entry and kept recording, then reports the result.
    Q_INVOKABLE void clearAll();

    /// Takes a snapshot of the running applications and opens the picker.
    Q_INVOKABLE void presentAppPicker();
    Q_INVOKABLE void closePicker();
    /// Appends `bundleID` unless already excluded, and closes the picker.
    Q_INVOKABLE void exclude(const QString &bundleID);
    /// Removes every entry equal to `bundleID`.
    Q_INVOKABLE void removeExcluded(const QString &bundleID);

    /// The awaitable forms of beginExport() and clearAll().
    QCoro::Task<> prepareExport();
    QCoro::Task<> clearAllNow();

    /// A name for display: a trailing ".desktop" dropped, nothing else.
    static QString displayName(const QString &name);
    /// The identifier line under an app's name: `bundleID`, or empty when
    /// `name` is the same text.
    static QString identifierLine(const QString &bundleID, const QString &name);
    /// The retention value a stored one shows as: clamped to 0…maxRetentionDays.
    static int clampRetention(int days);
    /// The proposed file name of an export in `format`.
    static QString exportFileName(HistoryExportFormat format);

Q_SIGNALS:
    void coordinatorChanged();
    void settingsChanged();
    void runningAppsChanged();
    void historyEnabledChanged();
    void keepAudioForDebugChanged();
    void retentionChanged();
    void exportFormatChanged();
    void isExportingChanged();
    void statusChanged();
    void excludedChanged();
    void pickerChanged();
    /// The export text is ready: the page asks the user where to save it,
    /// proposing `proposedFile`; `message` tells what is saved.
    void exportFileRequested(const QUrl &proposedFile, const QString &message);

private:
    void setExporting(bool on);
    void setStatus(const QString &text, bool isError);
    QString nameFor(const QString &bundleID) const;

    QPointer<AppCoordinator> m_coordinator;
    QPointer<SettingsStore> m_settings;
    QPointer<RunningAppsSource> m_runningApps;
    NameLookup m_names;
    IconLookup m_icons;
    HistoryExportFormat m_exportFormat = HistoryExportFormat::plainText;
    bool m_isExporting = false;
    std::optional<QString> m_pendingExport;
    int m_pendingCount = 0;
    QString m_statusText;
    bool m_statusIsError = false;
    bool m_isPickingApp = false;
    QVariantList m_pickerApps;
};
