// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;
class CoordinatorCommands;
class SettingsStore;

/// The tray icon: shows the dictation status in its tooltip and offers start
/// or stop dictation, the main window and quit. It is in the tray while the
/// `showMenuBarExtra` setting is on and the desktop has a tray; without a
/// tray the application runs on without it. Main thread only.
class MenuBarExtra : public QObject
{
    Q_OBJECT
public:
    /// `commands` and `settings` must outlive the icon.
    MenuBarExtra(CoordinatorCommands &commands, SettingsStore &settings, QObject *parent = nullptr);
    ~MenuBarExtra() override;

    /// Whether the icon is in the tray now.
    bool isInserted() const;

private:
    void follow();
    void refreshTexts();

    CoordinatorCommands &m_commands;
    SettingsStore &m_settings;
    std::unique_ptr<QMenu> m_menu;
    QAction *m_dictation = nullptr;
    QSystemTrayIcon *m_icon = nullptr;
};
