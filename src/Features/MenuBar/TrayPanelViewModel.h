// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "DesignSystem/Theme.h"
#include "Features/Main/CoordinatorCommands.h"
#include "Features/MenuBar/QuickLinksModel.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

/// The tray panel: its status line, the Start/Stop and Pause/Resume buttons
/// with their enable rules, the model, language and latency choices and the
/// quick links. It keeps no state of its own: everything is read from the
/// coordinator, the settings and the theme, and every action calls the
/// coordinator or writes a setting.
class TrayPanelViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY inputsChanged REQUIRED)
    /// Starts the coordinator's operations.
    Q_PROPERTY(CoordinatorCommands *commands READ commands WRITE setCommands NOTIFY inputsChanged REQUIRED)
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY inputsChanged REQUIRED)
    Q_PROPERTY(Theme *theme READ theme WRITE setTheme NOTIFY inputsChanged REQUIRED)

    // Status line.
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY stateChanged)
    /// Ink while listening, secondary ink otherwise.
    Q_PROPERTY(QColor statusTextColor READ statusTextColor NOTIFY stateChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY stateChanged)
    /// What a screen reader says for the whole status line.
    Q_PROPERTY(QString statusAccessibleName READ statusAccessibleName NOTIFY stateChanged)
    /// The header symbol's animation: while listening, unless motion is reduced.
    Q_PROPERTY(bool headerAnimating READ headerAnimating NOTIFY stateChanged)

    // Start/Stop and Pause/Resume.
    Q_PROPERTY(QString startStopTitle READ startStopTitle NOTIFY stateChanged)
    Q_PROPERTY(QString startStopSymbol READ startStopSymbol NOTIFY stateChanged)
    Q_PROPERTY(QColor startStopTint READ startStopTint NOTIFY stateChanged)
    Q_PROPERTY(QString startStopToolTip READ startStopToolTip NOTIFY stateChanged)
    Q_PROPERTY(QString startStopAccessibleName READ startStopAccessibleName NOTIFY stateChanged)
    Q_PROPERTY(bool startStopEnabled READ startStopEnabled NOTIFY stateChanged)
    /// The first shortcut preset's combination ("Alt+Space").
    Q_PROPERTY(QString shortcutHint READ shortcutHint NOTIFY stateChanged)
    Q_PROPERTY(QString pauseTitle READ pauseTitle NOTIFY stateChanged)
    Q_PROPERTY(QString pauseSymbol READ pauseSymbol NOTIFY stateChanged)
    Q_PROPERTY(QString pauseToolTip READ pauseToolTip NOTIFY stateChanged)
    Q_PROPERTY(bool pauseEnabled READ pauseEnabled NOTIFY stateChanged)

    // Model, language and latency.
    Q_PROPERTY(QStringList modelNames READ modelNames CONSTANT)
    Q_PROPERTY(int modelIndex READ modelIndex NOTIFY choicesChanged)
    Q_PROPERTY(QString modelBlurb READ modelBlurb NOTIFY choicesChanged)
    /// Whether the active model is the multilingual one: the language choice is live.
    Q_PROPERTY(bool multilingual READ multilingual NOTIFY choicesChanged)
    Q_PROPERTY(QStringList languageNames READ languageNames NOTIFY choicesChanged)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY choicesChanged)
    Q_PROPERTY(QString languageToolTip READ languageToolTip NOTIFY choicesChanged)
    /// The Language row's label and icon colours (dimmed for the English model).
    Q_PROPERTY(QColor languageLabelColor READ languageLabelColor NOTIFY stateChanged)
    Q_PROPERTY(QColor languageIconColor READ languageIconColor NOTIFY stateChanged)
    Q_PROPERTY(QStringList latencyNames READ latencyNames CONSTANT)
    Q_PROPERTY(int latencyIndex READ latencyIndex NOTIFY choicesChanged)

    /// The links to the main window's sections, and Quit.
    Q_PROPERTY(QuickLinksModel *quickLinks READ quickLinks CONSTANT)

public:
    explicit TrayPanelViewModel(QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    CoordinatorCommands *commands() const { return m_commands; }
    void setCommands(CoordinatorCommands *commands);
    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);
    Theme *theme() const { return m_theme; }
    void setTheme(Theme *theme);

    QString statusText() const;
    QColor statusColor() const;
    QColor statusTextColor() const;
    bool listening() const;
    QString statusAccessibleName() const;
    bool headerAnimating() const;

    QString startStopTitle() const;
    QString startStopSymbol() const;
    QColor startStopTint() const;
    QString startStopToolTip() const;
    QString startStopAccessibleName() const;
    bool startStopEnabled() const;
    QString shortcutHint() const;
    QString pauseTitle() const;
    QString pauseSymbol() const;
    QString pauseToolTip() const;
    bool pauseEnabled() const;

    QStringList modelNames() const;
    int modelIndex() const;
    QString modelBlurb() const;
    bool multilingual() const;
    QStringList languageNames() const;
    int languageIndex() const;
    QString languageToolTip() const;
    QColor languageLabelColor() const;
    QColor languageIconColor() const;
    QStringList latencyNames() const;
    int latencyIndex() const;

    QuickLinksModel *quickLinks() { return &m_links; }

    /// Stops a listening dictation; in every other status asks for a start
    /// with the default settings (the coordinator refuses while busy).
    Q_INVOKABLE void toggleDictation();
    /// Pauses or resumes dictation.
    Q_INVOKABLE void togglePause();
    /// Switches to the model of segment `index` unless it is already active.
    Q_INVOKABLE void selectModel(int index);
    /// Stores the multilingual model's language of entry `index`.
    Q_INVOKABLE void selectLanguage(int index);
    /// Stores the latency of entry `index` and, unless a dictation runs,
    /// prepares the active model again with it.
    Q_INVOKABLE void selectLatency(int index);

    /// The status line's text for the download progress, the warm-up flag
    /// and the status: the first that applies wins, in that order.
    static QString statusTextFor(const DictationStatus &status, std::optional<double> downloadProgress,
                                 bool warmingUp);
    /// The status dot's colour: the warm-up flag, then the status.
    static QColor statusColorFor(const DictationStatus &status, bool warmingUp, const Theme &theme);
    /// Whether Start/Stop can be pressed: not while warming up or paused.
    static bool startStopEnabledFor(bool warmingUp, bool paused) { return !warmingUp && !paused; }
    /// Whether Pause/Resume can be pressed: not while listening.
    static bool pauseEnabledFor(const DictationStatus &status)
    {
        return status.kind != DictationStatus::Kind::listening;
    }

Q_SIGNALS:
    void inputsChanged();
    /// Any status, flag or colour the panel shows changed.
    void stateChanged();
    /// The active model, language or latency changed.
    void choicesChanged();

private:
    bool ready() const { return m_coordinator && m_settings && m_theme; }
    DictationStatus status() const;
    PaletteColors palette() const;
    bool busyRecording() const;

    QPointer<AppCoordinator> m_coordinator;
    QPointer<CoordinatorCommands> m_commands;
    QPointer<SettingsStore> m_settings;
    QPointer<Theme> m_theme;
    QuickLinksModel m_links;
};
