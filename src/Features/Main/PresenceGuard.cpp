// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Main/PresenceGuard.h"

#include "Core/Support/Rebind.h"

// Raises a warning when a change to either presence setting leaves both off. Changes arrive from
// the settings store in check, which works out the warning afresh, and setWarning signals only
// real transitions. The two answers differ in whether they write a setting before closing the
// warning.
PresenceGuard::PresenceGuard(QObject *parent)
    : QObject(parent)
{
}

void PresenceGuard::setSettings(SettingsStore *settings)
{
    // Only a change warns: settings that were already both off at start
    // were chosen before, and the user came back through the launcher.
    const bool changed = rebind(m_settings, settings, this, [this](SettingsStore *s) {
        for (auto signal : {&SettingsStore::showDockIconChanged, &SettingsStore::showMenuBarExtraChanged})
            connect(s, signal, this, &PresenceGuard::check);
    });
    if (changed)
        Q_EMIT settingsChanged();
}

QString PresenceGuard::title() const
{
    return tr("Hide Quenvo from the taskbar and the tray?");
}

QString PresenceGuard::message() const
{
    return tr("With both turned off, nothing shows Quenvo once you close this window. Your dictation shortcut "
              "keeps working, and opening Quenvo again from your applications menu brings this window back.");
}

void PresenceGuard::keepTrayIcon()
{
    if (m_settings)
        m_settings->setShowMenuBarExtra(true);
    setWarning(false);
}

void PresenceGuard::hideBoth()
{
    // The settings stay as they are, so the warning remains closed until one of the two signals
    // arrives again with both off.
    setWarning(false);
}

void PresenceGuard::check()
{
    if (!m_settings)
        return;
    // Works in both directions: turning either setting back on elsewhere also closes an open
    // warning.
    setWarning(!m_settings->showDockIcon() && !m_settings->showMenuBarExtra());
}

void PresenceGuard::setWarning(bool warning)
{
    if (m_warning == warning)
        return;
    m_warning = warning;
    Q_EMIT warningChanged();
}
