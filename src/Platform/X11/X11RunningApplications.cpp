// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/X11/X11RunningApplications.h"

#include "Platform/X11/X11ActiveAppTracker.h"
#include "Platform/Xdg/DesktopEntryLookup.h"
#include "Platform/Xdg/IconThemeLookup.h"

// Builds the list of running applications afresh on each call from the tracker's client windows,
// dropping those that a taskbar would not show, that have no identifier or that are the program's
// own. The tracker is held by reference, and tidy() gets the collected entries last.
X11RunningApplications::X11RunningApplications(X11ActiveAppTracker &tracker)
    : m_tracker(tracker)
{
}

QList<RunningApp> X11RunningApplications::list()
{
    DesktopEntryLookup entries;
    const IconThemeLookup icons;
    QList<RunningApp> apps;
    for (const quint32 window : m_tracker.clientWindows()) {
        if (!m_tracker.showsInTaskbar(window))
            continue;
        const AppIdentity identity = m_tracker.identify(window);
        const QString id = identity.identifier();
        // Quenvo is never among the applications to pick: its own windows are left out.
        if (id.isEmpty() || X11ActiveAppTracker::isOwnWindow(window, identity.pid))
            continue;
        // The icon takes two steps: the desktop entry gives its name, the icon theme the file.
        // Without a desktop file id or a named icon the application stays listed, with an empty
        // icon.
        const QString icon = identity.desktopFileId.isEmpty() ? QString() : entries.byId(identity.desktopFileId).icon;
        apps << RunningApp{id, identity.displayName, icon.isEmpty() ? QString() : icons.find(icon)};
    }
    return tidy(apps);
}
