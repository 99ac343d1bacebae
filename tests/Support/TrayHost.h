// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <functional>

/// A real tray on the headless desktop, for the tray icon's tests: trayer
/// (an XEmbed notification area) or xfce4-panel with its notification-area
/// plugin (a StatusNotifierItem host, with its own settings daemon and a
/// private configuration). One at a time: an X screen has one notification
/// area. Stopped when destroyed.
class TrayHost
{
public:
    enum class Kind { xembed, statusNotifier };

    explicit TrayHost(Kind kind);
    ~TrayHost();

    /// Starts the tray and waits until it is ready to take icons.
    bool start();
    /// Stops it.
    void stop();

    /// The tray's panel window on screen (empty before start()).
    QRect panelGeometry() const;
    /// How many of Quenvo's icon windows the notification area holds (XEmbed).
    int embeddedIcons() const;
    /// Where to click Quenvo's icon: its embedded window's centre (XEmbed),
    /// or the first place of the panel's notification area, which holds
    /// only this icon (StatusNotifierItem).
    QPoint iconCenter() const;
    /// The StatusNotifierItem services registered with the watcher.
    QStringList registeredItems() const;

private:
    bool waitUntil(const std::function<bool()> &ready, int timeoutMs) const;
    quint64 panelWindow() const;

    Kind m_kind;
    QTemporaryDir m_config;
    QProcess m_settingsDaemon;
    QProcess m_tray;
};
