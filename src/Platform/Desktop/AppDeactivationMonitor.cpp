// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Desktop/AppDeactivationMonitor.h"

#include "Platform/Desktop/ActiveAppTracker.h"

#include <QCoreApplication>

AppDeactivationMonitor::AppDeactivationMonitor(ActiveAppTracker &tracker)
    : m_tracker(tracker)
{
}

AppDeactivationMonitor::~AppDeactivationMonitor()
{
    stop();
}

void AppDeactivationMonitor::start(std::function<void()> handler)
{
    // Drops any earlier connection first, so a second start() replaces the handler; otherwise both
    // handlers would run on each change.
    stop();
    m_connection = QObject::connect(&m_tracker, &ActiveAppTracker::activeAppChanged, &m_tracker,
                                    [this, handler = std::move(handler)] {
                                        const std::optional<AppIdentity> app = m_tracker.activeApp();
                                        // A window whose client sets no process id carries pid 0,
                                        // which differs from ours, so it counts as another
                                        // application. The connection stays after a call, until
                                        // stop().
                                        if (app && app->pid != QCoreApplication::applicationPid() && handler)
                                            handler();
                                    });
}

void AppDeactivationMonitor::stop()
{
    QObject::disconnect(m_connection);
    m_connection = {};
}
