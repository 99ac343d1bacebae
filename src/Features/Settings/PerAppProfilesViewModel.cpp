// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/PerAppProfilesViewModel.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/AppIcons.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

// Edits the stored profile list for the page and keeps a list model over the current settings.
// Setting `settings` replaces the model; adding and removing then write to the settings rather
// than to the model, whose count changes are passed on as isEmptyChanged. Adding also needs the
// coordinator, which supplies the application and shows the banner when the add rule refuses.
const QString PerAppProfilesViewModel::switchFirstBanner =
    u"Switch to the app you want a profile for (e.g. Alt+Tab to it), then come back here and choose “Add current app”."_s;

PerAppProfilesViewModel::PerAppProfilesViewModel(QObject *parent)
    : QObject(parent)
    , m_icons(AppIcons::lookup)
{
}

void PerAppProfilesViewModel::setCoordinator(AppCoordinator *coordinator)
{
    if (m_coordinator == coordinator)
        return;
    m_coordinator = coordinator;
    Q_EMIT coordinatorChanged();
}

void PerAppProfilesViewModel::setSettings(SettingsStore *settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    // Deleting the old model also ends its countChanged connection, so only the current model
    // reports through isEmptyChanged.
    delete m_profiles;
    m_profiles = settings ? new ProfileListModel(settings, m_icons, this) : nullptr;
    if (m_profiles)
        connect(m_profiles, &ProfileListModel::countChanged, this, &PerAppProfilesViewModel::isEmptyChanged);
    Q_EMIT settingsChanged();
    Q_EMIT isEmptyChanged();
}

bool PerAppProfilesViewModel::isEmpty() const
{
    return !m_profiles || m_profiles->rowCount() == 0;
}

void PerAppProfilesViewModel::addCurrentApp()
{
    if (!m_settings || !m_coordinator)
        return;
    // The rule works on a local list, so a refusal leaves the stored profiles alone and a success
    // writes the whole list back once.
    QList<AppProfile> profiles = m_settings->profiles();
    if (!addProfile(profiles, m_coordinator->lastExternalApp(), ownIdentifier())) {
        m_coordinator->setErrorBanner(switchFirstBanner);
        return;
    }
    m_settings->setProfiles(profiles);
}

void PerAppProfilesViewModel::removeProfile(const QString &id)
{
    if (!m_settings)
        return;
    ProfileCardViewModel::removeProfile(*m_settings, QUuid(id));
}

bool PerAppProfilesViewModel::addProfile(QList<AppProfile> &profiles, const std::optional<FrontmostApp> &app,
                                         const std::optional<QString> &own)
{
    if (!app || !app->bundleID || app->bundleID->isEmpty() || (own && *own == *app->bundleID))
        return false;
    const QString bundleID = *app->bundleID;
    const QString name = app->name.value_or(bundleID);
    // With stored identifiers a, b, b, adding b renames the second entry and stops; the third
    // keeps its name.
    for (AppProfile &profile : profiles) {
        if (profile.bundleID == bundleID) {
            profile.appName = name;
            return true;
        }
    }
    AppProfile profile;
    profile.bundleID = bundleID;
    profile.appName = name;
    profiles << profile;
    return true;
}

std::optional<QString> PerAppProfilesViewModel::ownIdentifier()
{
    const QString name = QGuiApplication::desktopFileName();
    // An empty desktop file name becomes an absent value, which skips the own-application test in
    // addProfile.
    return name.isEmpty() ? std::nullopt : std::optional(name);
}
