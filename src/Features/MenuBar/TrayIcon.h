// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/TrayHostMonitor.h"

#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <memory>

class AppCoordinator;
class QSystemTrayIcon;
class SettingsStore;

/// The tray icon: one symbol per dictation status, pulsing while listening
/// when the animated icon is on. It is in the tray while `showMenuBarExtra`
/// is on and the desktop has a tray; when a tray appears later (a panel that
/// starts after Quenvo) the icon goes in then. A click asks for the panel.
/// Main thread only.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    /// All three must outlive the icon.
    TrayIcon(AppCoordinator &coordinator, SettingsStore &settings, TrayHostMonitor &hosts,
             QObject *parent = nullptr);
    ~TrayIcon() override;

    /// Whether the icon is in a tray now.
    bool isInserted() const { return m_icon != nullptr; }
    /// The symbol shown now.
    QString symbol() const;
    /// Whether the icon pulses now.
    bool isPulsing() const { return m_pulse.isActive(); }

    /// The icon of `symbol` drawn at `opacity`, at the sizes trays ask for.
    static QIcon render(const QString &symbol, double opacity);

Q_SIGNALS:
    /// The user clicked the icon: `icon` is where the tray shows it (empty
    /// when the tray does not tell), `pointer` where the pointer was.
    void activated(const QRect &icon, const QPoint &pointer);
    /// The icon went into a tray or left it.
    void insertedChanged();

private:
    void follow();
    void reinsert();
    void insert();
    void remove();
    void refresh();
    void drawFrame();

    AppCoordinator &m_coordinator;
    SettingsStore &m_settings;
    TrayHostMonitor &m_hosts;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    QTimer m_pulse;
    /// Coalesces the announcements of one tray starting (its watcher, then its host).
    QTimer m_reinsert;
    QElapsedTimer m_pulseClock;
    QHash<QString, QIcon> m_frames;
    bool m_toldNoTray = false;
};
