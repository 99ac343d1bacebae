// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/SessionTask.h"

#include <QPointer>

class AppCoordinator;

/// The five long-lived consumers of the services' streams: recognition
/// events, audio levels, captured buffers, capture interruptions and the
/// microphone lists (which keep `micDevices` current). Each
/// handles its elements one after another, in order, and hands them to the
/// coordinator; each ends when its stream finishes or the coordinator is
/// gone.
class StreamRouters
{
public:
    explicit StreamRouters(AppCoordinator *coordinator);

    /// Starts the five routers; does nothing when they run already.
    void start();
    /// Whether the routers were started.
    bool isStarted() const { return bool(m_events); }

private:
    static QCoro::Task<> routeEvents(QPointer<AppCoordinator> coordinator);
    static QCoro::Task<> routeLevels(QPointer<AppCoordinator> coordinator);
    static QCoro::Task<> routeBuffers(QPointer<AppCoordinator> coordinator);
    static QCoro::Task<> routeInterruptions(QPointer<AppCoordinator> coordinator);
    static QCoro::Task<> routeDevices(QPointer<AppCoordinator> coordinator);

    AppCoordinator *m_coordinator;
    SessionTask::Ptr m_events;
    SessionTask::Ptr m_levels;
    SessionTask::Ptr m_buffers;
    SessionTask::Ptr m_interruptions;
    SessionTask::Ptr m_devices;
};
