// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/ActiveAppTracker.h"
#include "Platform/Xdg/DesktopEntryLookup.h"

/// ActiveAppTracker over the accessibility bus, for desktops that tell no
/// client which window is active (GNOME on Wayland): the application whose
/// top-level frame has the "active" state, by its accessible name and
/// process id. The process id leads to the desktop-file id through the
/// process's systemd scope (app-[LAUNCHER-]ID-RANDOM.scope, as desktops
/// launch applications), else through the accessible name (often the
/// application id), else through its executable's name.
/// Applications without an accessibility bridge are not seen.
///
/// No window can be brought back from here: activate() says so (false).
class AtSpiActiveAppTracker final : public ActiveAppTracker
{
    Q_OBJECT
public:
    explicit AtSpiActiveAppTracker(QObject *parent = nullptr);

    std::optional<AppIdentity> activeApp() override;
    bool activate(const AppIdentity &app) override;

    /// The application id in a /proc/PID/cgroup text, unescaped; empty when
    /// the process runs in no application scope.
    static QString appIdFromCgroup(const QByteArray &cgroup);

private:
    AppIdentity identify(qint64 pid, const QString &name);

    bool m_ready = false;
    DesktopEntryLookup m_entries;
};
