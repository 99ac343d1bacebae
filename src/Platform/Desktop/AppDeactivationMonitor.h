// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Lifecycle/OutsideClickMonitor.h"

#include <QMetaObject>

class ActiveAppTracker;

/// The outside-click monitor of the application: a click into another
/// application's window makes the window manager activate that window, so
/// this application sees the desktop's active window pass to another
/// process. X11 grants no global mouse watch that leaves our own clicks out,
/// and a grab would steal the click from the other application.
///
/// The desktop's active window is watched rather than Qt's application
/// state: the keyboard grab of a shortcut recording takes the X focus from
/// our window, which Qt reports as a deactivation although the user never
/// left; the active window stays ours. A click on the bare desktop activates
/// no window and ends nothing.
class AppDeactivationMonitor final : public OutsideClickMonitor
{
public:
    /// `tracker` must outlive the monitor.
    explicit AppDeactivationMonitor(ActiveAppTracker &tracker);
    ~AppDeactivationMonitor() override;

    void start(std::function<void()> handler) override;
    void stop() override;

private:
    ActiveAppTracker &m_tracker;
    QMetaObject::Connection m_connection;
};
