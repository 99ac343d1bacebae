// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class UpdateServiceProtocol;

/// The General settings page: the appearance cards, the theme tiles, the
/// interface-language picker with its relaunch prompt, the HUD and insert
/// mode pickers and the update controls. The plain switches bind straight
/// to the settings store. Main thread only.
class GeneralSettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY inputsChanged REQUIRED)
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY inputsChanged REQUIRED)

    /// The three appearance cards in order: maps of value, title,
    /// description, symbol, accessibleName and selected.
    Q_PROPERTY(QVariantList appearanceOptions READ appearanceOptions NOTIFY changed)
    /// The six theme tiles in order: maps of value, name, accessibleName and selected.
    Q_PROPERTY(QVariantList themeOptions READ themeOptions NOTIFY changed)
    /// The interface-language picker: "Match your desktop", then each
    /// offered language by its own name.
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
    /// The relaunch question is showing.
    Q_PROPERTY(bool relaunchPromptVisible READ relaunchPromptVisible NOTIFY relaunchChanged)
    /// Why the last relaunch did not happen; empty when none failed.
    Q_PROPERTY(QString relaunchError READ relaunchError NOTIFY relaunchChanged)
    Q_PROPERTY(QStringList hudPositionNames READ hudPositionNames CONSTANT)
    Q_PROPERTY(int hudPositionIndex READ hudPositionIndex WRITE setHudPositionIndex NOTIFY changed)
    Q_PROPERTY(QStringList insertModeNames READ insertModeNames CONSTANT)
    Q_PROPERTY(int insertModeIndex READ insertModeIndex WRITE setInsertModeIndex NOTIFY changed)
    /// The update service's own switch; read each time the page asks.
    Q_PROPERTY(bool automaticUpdates READ automaticUpdates WRITE setAutomaticUpdates NOTIFY changed)
    /// A build without a release feed never checks: the switch is off limits.
    Q_PROPERTY(bool automaticUpdatesAvailable READ automaticUpdatesAvailable NOTIFY inputsChanged)
    /// What the switch does, or that this build does not check.
    Q_PROPERTY(QString automaticUpdatesHelp READ automaticUpdatesHelp NOTIFY inputsChanged)
    /// "You're on version 1.0.1 (15)."
    Q_PROPERTY(QString updateVersionHelp READ updateVersionHelp NOTIFY inputsChanged)

public:
    /// Relaunches the application; false when the new copy did not start.
    using Relauncher = std::function<bool()>;

    explicit GeneralSettingsViewModel(QObject *parent = nullptr);
    /// For tests: `relauncher` in place of the real relaunch.
    explicit GeneralSettingsViewModel(Relauncher relauncher, QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);

    QVariantList appearanceOptions() const;
    QVariantList themeOptions() const;
    QStringList languageNames() const;
    int languageIndex() const;
    bool relaunchPromptVisible() const { return m_relaunchPromptVisible; }
    QString relaunchError() const { return m_relaunchError; }
    QStringList hudPositionNames() const;
    int hudPositionIndex() const;
    void setHudPositionIndex(int index);
    QStringList insertModeNames() const;
    int insertModeIndex() const;
    void setInsertModeIndex(int index);
    bool automaticUpdates() const;
    void setAutomaticUpdates(bool enabled);
    bool automaticUpdatesAvailable() const;
    QString automaticUpdatesHelp() const;
    QString updateVersionHelp() const;

    /// Sets the appearance by its raw value ("system", "light", "dark").
    Q_INVOKABLE void selectAppearance(const QString &value);
    /// Sets the theme by its raw value ("violet"…).
    Q_INVOKABLE void selectTheme(const QString &value);
    /// The picker's choice at `index`: stores a language that differs from
    /// the stored one and asks whether to relaunch; the same one does nothing.
    Q_INVOKABLE void chooseLanguage(int index);
    /// "Relaunch Now".
    Q_INVOKABLE void relaunchNow();
    /// "Later": the new language shows from the next launch on.
    Q_INVOKABLE void relaunchLater();
    /// "Check Now".
    Q_INVOKABLE void checkForUpdates();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void relaunchChanged();

private:
    UpdateServiceProtocol *updates() const;
    void setRelaunch(bool promptVisible, const QString &error);

    QPointer<AppCoordinator> m_coordinator;
    QPointer<SettingsStore> m_settings;
    Relauncher m_relauncher;
    bool m_relaunchPromptVisible = false;
    QString m_relaunchError;
};
