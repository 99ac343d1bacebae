// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/DiagnosticsReport.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class AudioCaptureServiceProtocol;

/// The Advanced settings page: the microphone, voice-activity detection and
/// auto-stop, the logging level with the diagnostics report, model repair
/// and the reset of every setting. Main thread only.
class AdvancedSettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY inputsChanged REQUIRED)
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY inputsChanged REQUIRED)

    /// The microphone picker: "System default", each device (the default
    /// one marked), and a saved device that is not connected.
    Q_PROPERTY(QStringList micNames READ micNames NOTIFY changed)
    Q_PROPERTY(int micIndex READ micIndex NOTIFY changed)
    Q_PROPERTY(bool vadEnabled READ vadEnabled NOTIFY changed)
    Q_PROPERTY(double vadThreshold READ vadThreshold NOTIFY changed)
    /// "0.50".
    Q_PROPERTY(QString vadThresholdText READ vadThresholdText NOTIFY changed)
    /// "50 percent".
    Q_PROPERTY(QString vadThresholdAccessibleValue READ vadThresholdAccessibleValue NOTIFY changed)
    Q_PROPERTY(bool autoStop READ autoStop NOTIFY changed)
    Q_PROPERTY(double silenceSeconds READ silenceSeconds NOTIFY changed)
    /// "1.5s", "2s".
    Q_PROPERTY(QString silenceText READ silenceText NOTIFY changed)
    /// "1.5 seconds".
    Q_PROPERTY(QString silenceAccessibleValue READ silenceAccessibleValue NOTIFY changed)
    Q_PROPERTY(QStringList loggingLevelNames READ loggingLevelNames CONSTANT)
    Q_PROPERTY(int loggingLevelIndex READ loggingLevelIndex WRITE setLoggingLevelIndex NOTIFY changed)
    /// The repair row's help, naming the active model.
    Q_PROPERTY(QString repairHelp READ repairHelp NOTIFY changed)
    /// The raw value of the model "Repair" repairs now.
    Q_PROPERTY(QString repairKind READ repairKind NOTIFY changed)
    /// A save panel for the report is open.
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY exportChanged)
    /// Why the last export failed; empty when it did not.
    Q_PROPERTY(QString exportError READ exportError NOTIFY exportChanged)

public:
    using ContextSource = std::function<DiagnosticsReport::Context()>;

    explicit AdvancedSettingsViewModel(QObject *parent = nullptr);
    /// For tests: the report's context from `context`.
    explicit AdvancedSettingsViewModel(ContextSource context, QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);

    QStringList micNames() const;
    int micIndex() const;
    bool vadEnabled() const;
    double vadThreshold() const;
    QString vadThresholdText() const;
    QString vadThresholdAccessibleValue() const;
    bool autoStop() const;
    double silenceSeconds() const;
    QString silenceText() const;
    QString silenceAccessibleValue() const;
    QStringList loggingLevelNames() const;
    int loggingLevelIndex() const;
    void setLoggingLevelIndex(int index);
    QString repairHelp() const;
    QString repairKind() const;
    bool isExporting() const { return m_exporting; }
    QString exportError() const { return m_exportError; }

    /// Lists the devices present now (each time the page shows).
    Q_INVOKABLE void refreshDevices();
    /// The microphone picker's choice: stores it and moves capture to it.
    Q_INVOKABLE void chooseMic(int index);
    Q_INVOKABLE void setVadEnabled(bool enabled);
    /// Slider positions, snapped to their steps.
    Q_INVOKABLE void setVadThreshold(double value);
    Q_INVOKABLE void setAutoStop(bool enabled);
    Q_INVOKABLE void setSilenceSeconds(double value);

    /// The report as of now.
    Q_INVOKABLE QString report() const;
    /// "Export…": the report is taken now; the page opens its save panel.
    Q_INVOKABLE void beginExport();
    /// Where the save panel proposes to put the report.
    Q_INVOKABLE QUrl proposedExportFile() const;
    /// The panel closed: writes the snapshot to `file` (an empty URL: cancelled).
    Q_INVOKABLE void finishExport(const QUrl &file);
    /// The report on the clipboard.
    Q_INVOKABLE void copyReport();
    Q_INVOKABLE void clearExportError();

    /// "Reset": every setting but the interface language and onboarding back
    /// to its default, and the shortcuts and microphone applied at once.
    Q_INVOKABLE void resetToDefaults();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void exportChanged();

private:
    std::shared_ptr<AudioCaptureServiceProtocol> audio() const;
    void setExport(bool exporting, const QString &error);

    QPointer<AppCoordinator> m_coordinator;
    QPointer<SettingsStore> m_settings;
    ContextSource m_context;
    bool m_exporting = false;
    QString m_snapshot;
    QString m_exportError;
};
