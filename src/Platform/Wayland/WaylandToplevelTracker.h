// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/ActiveAppTracker.h"
#include "Platform/Desktop/RunningApplications.h"
#include "Platform/Xdg/DesktopEntryLookup.h"

#include <QMutex>

#include <functional>
#include <memory>

class WaylandConnection;

/// ActiveAppTracker over the compositor's foreign-toplevel protocol
/// (zwlr_foreign_toplevel_manager_v1, wlroots compositors): the window in
/// the "activated" state is the focused one; its app id names the
/// application (mapped to a desktop-file id through the desktop entries);
/// activate() asks the compositor to focus a window of it.
///
/// The protocol tells no process id: Quenvo's own windows are known by the
/// app id Qt gives them (the desktop-file name on Wayland, the application's
/// name as WM_CLASS on XWayland) and carry this process's id.
class WaylandToplevelTracker : public ActiveAppTracker
{
    Q_OBJECT
public:
    explicit WaylandToplevelTracker(std::shared_ptr<WaylandConnection> connection, QObject *parent = nullptr);
    ~WaylandToplevelTracker() override;

    /// Whether the compositor lists its windows to Quenvo.
    bool isAvailable() const;

    std::optional<AppIdentity> activeApp() override;
    bool activate(const AppIdentity &app) override;

    /// The applications with a window, in the compositor's order (oldest first).
    QList<AppIdentity> windows();

    /// Names the application of a window from its app id (main thread).
    AppIdentity identify(const QString &appId, const QString &title);

    struct State;

private:
    std::shared_ptr<WaylandConnection> m_connection;
    std::shared_ptr<State> m_state;
    DesktopEntryLookup m_entries;
};

/// RunningApplications over a Wayland compositor's window list (the
/// foreign-toplevel protocol, a KWin script), one identity per window.
class WaylandRunningApplications : public RunningApplications
{
public:
    using Windows = std::function<QList<AppIdentity>()>;
    /// `windows` lists the windows when asked (its source outlives this object).
    explicit WaylandRunningApplications(Windows windows);
    QList<RunningApp> list() override;

private:
    Windows m_windows;
};
