// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/RunningApplications.h"

class X11ActiveAppTracker;

/// RunningApplications over the window manager's client list: every client
/// window a taskbar would show, named as the insertion service and the
/// profiles name applications (AppIdentity), with the desktop entry's icon.
class X11RunningApplications : public RunningApplications
{
public:
    /// Reads the desktop through `tracker`'s connection, which must outlive this.
    explicit X11RunningApplications(X11ActiveAppTracker &tracker);

    QList<RunningApp> list() override;

private:
    X11ActiveAppTracker &m_tracker;
};
