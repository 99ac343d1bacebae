// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/AppIcons.h"

#include "Platform/Xdg/DesktopEntryLookup.h"
#include "Platform/Xdg/IconThemeLookup.h"

QUrl AppIcons::lookup(const QString &bundleID)
{
    // A desktop-file id never holds a slash; anything else stays out of the file system.
    if (bundleID.isEmpty() || bundleID.contains(u'/'))
        return {};
    const DesktopEntryLookup::Entry entry = DesktopEntryLookup().byId(bundleID);
    const QString file = IconThemeLookup().find(entry.icon);
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}
