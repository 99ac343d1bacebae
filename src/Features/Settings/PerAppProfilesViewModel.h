// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Core/Models/AppProfile.h"
#include "Core/Models/FrontmostApp.h"
#include "Features/Settings/ProfileListModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The Per-App Profiles page: the profile list with one card per profile,
/// adding a profile for the application the user came from, and removing one.
/// It edits `SettingsStore.profiles` only; dictations read the list when they
/// resolve their configuration. Main thread only.
class PerAppProfilesViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged REQUIRED)
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY settingsChanged REQUIRED)
    /// The cards, in stored order; null until `settings` is set.
    Q_PROPERTY(ProfileListModel *profiles READ profiles NOTIFY settingsChanged)
    /// No profile is stored: the page shows its empty-state card.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    /// The banner of a refused add (plain text, as the coordinator shows it).
    static const QString switchFirstBanner;

    explicit PerAppProfilesViewModel(QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);
    ProfileListModel *profiles() const { return m_profiles; }
    bool isEmpty() const;

    /// Finds icons for the cards; by default the desktop entries' icons.
    /// Set before `settings`.
    void setIconLookup(ProfileCardViewModel::IconLookup lookup) { m_icons = std::move(lookup); }

    /// "Add current app": a profile for the coordinator's last external
    /// application, or the banner when there is none to add.
    Q_INVOKABLE void addCurrentApp();
    /// Removes every profile with this id (text form); the list is written
    /// back even when none matched.
    Q_INVOKABLE void removeProfile(const QString &id);

    /// The add rule on a list: refuses (false, list untouched) without an
    /// application, without its identifier or when it is this application
    /// (`own`, compared exactly; absent never refuses). Otherwise renames the
    /// first profile with that identifier to the application's name (its
    /// identifier when it has none), or appends a new profile that inherits
    /// everything.
    static bool addProfile(QList<AppProfile> &profiles, const std::optional<FrontmostApp> &app,
                           const std::optional<QString> &own);

Q_SIGNALS:
    void coordinatorChanged();
    void settingsChanged();
    void isEmptyChanged();

private:
    static std::optional<QString> ownIdentifier();

    QPointer<AppCoordinator> m_coordinator;
    QPointer<SettingsStore> m_settings;
    ProfileListModel *m_profiles = nullptr;
    ProfileCardViewModel::IconLookup m_icons;
};
