// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class SettingsStore;

/// Keeps the autostart entry in line with the `launchAtLogin` setting, now
/// and after each change. A change the desktop refuses puts the switch back
/// to what is true and hands the reason, a sentence for the user, to `tell`.
/// Main thread only.
class LaunchAtLoginSetting : public QObject
{
    Q_OBJECT
public:
    /// `settings` must outlive this object.
    LaunchAtLoginSetting(SettingsStore &settings, std::function<void(const QString &)> tell,
                         QObject *parent = nullptr);

    /// Writes or removes the entry as the setting says.
    void apply();

private:
    SettingsStore &m_settings;
    std::function<void(const QString &)> m_tell;
};
