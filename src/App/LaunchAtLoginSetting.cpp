// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/LaunchAtLoginSetting.h"

#include "Core/Settings/SettingsStore.h"
#include "Platform/Xdg/LaunchAtLoginManager.h"

// Passes each change of the setting to the desktop and compares the state that comes back with the
// stored one. The constructor only connects, so the first pass needs a direct call to apply().
LaunchAtLoginSetting::LaunchAtLoginSetting(SettingsStore &settings, std::function<void(const QString &)> tell,
                                           QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_tell(std::move(tell))
{
    connect(&settings, &SettingsStore::launchAtLoginChanged, this, &LaunchAtLoginSetting::apply);
}

void LaunchAtLoginSetting::apply()
{
    const LaunchAtLoginManager::Result result = LaunchAtLoginManager::setEnabled(m_settings.launchAtLogin());
    if (result.enabled == m_settings.launchAtLogin())
        return;
    // Putting the switch back applies again, which finds the entry as asked.
    m_settings.setLaunchAtLogin(result.enabled);
    // A nested apply() has its own result, so this one still holds the refusal's reason.
    if (m_tell)
        m_tell(result.error);
}
