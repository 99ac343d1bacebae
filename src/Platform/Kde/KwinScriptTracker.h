// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/ActiveAppTracker.h"
#include "Platform/Xdg/DesktopEntryLookup.h"

#include <QDBusConnection>
#include <QMutex>
#include <QTemporaryDir>

#include <memory>

/// ActiveAppTracker on KWin without a window-list protocol for Quenvo: a
/// small KWin script, loaded over D-Bus (org.kde.kwin.Scripting), calls
/// back into Quenvo's bus connection whenever a window is activated, with
/// its resource class (the app id), desktop file name and process id, and
/// with the list of windows whenever one comes or goes.
/// activate() runs a one-shot script that activates the newest window of
/// the application.
class KwinScriptTracker : public ActiveAppTracker
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.dovrel.quenvo.ActiveWindow")
public:
    explicit KwinScriptTracker(const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~KwinScriptTracker() override;

    /// Whether KWin runs the script.
    bool isAvailable() const { return m_running; }

    std::optional<AppIdentity> activeApp() override;
    bool activate(const AppIdentity &app) override;
    /// The applications with a normal window, as the script last listed them.
    QList<AppIdentity> windows() const;

public Q_SLOTS:
    /// Called by the script: the activated window (empty class and pid 0
    /// when none is active).
    Q_SCRIPTABLE void Activated(const QString &resourceClass, const QString &desktopFileName, int pid);
    /// Called by the script when a window comes or goes: every normal
    /// window as a JSON list of {c: resource class, d: desktop file, p: pid}.
    Q_SCRIPTABLE void Windows(const QString &json);

private:
    AppIdentity identify(const QString &resourceClass, const QString &desktopFileName, qint64 pid);
    bool runScript(const QString &name, const QByteArray &source);
    void unloadScript(const QString &name);

    QDBusConnection m_bus;
    QString m_objectPath;
    QString m_trackerScript;
    QString m_activateScript;
    QTemporaryDir m_dir;
    DesktopEntryLookup m_entries;
    mutable QMutex m_mutex; // guards m_active and m_windows: asked from any thread
    std::optional<AppIdentity> m_active;
    QList<AppIdentity> m_windows;
    bool m_running = false;
};
