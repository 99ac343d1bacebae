// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/StreamRouters.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"

using namespace Qt::StringLiterals;

// Keeps five loops running that take elements from the engine's and the audio service's streams
// and pass them to the coordinator. start() launches the loops as tasks, and each repeats one
// cycle: wait for an element, end if there is none, check that the coordinator still exists, then
// hand over. Events, levels and device lists go over in plain calls, while buffers and capture
// failures are awaited, so the next one isn't taken until the coordinator is done with the last.
StreamRouters::StreamRouters(AppCoordinator *coordinator)
    : m_coordinator(coordinator)
{
}

void StreamRouters::start()
{
    // m_events stands for all five tasks. Nothing clears it, so the routers start at most once per
    // object, even after their streams have finished.
    if (m_events)
        return;
    // The lambdas capture this guarded pointer and not the StreamRouters object, so a loop that
    // wakes late finds null instead of a deleted coordinator.
    const QPointer<AppCoordinator> c(m_coordinator);
    m_events = SessionTask::start([c](std::stop_token) { return routeEvents(c); }, u"Event router"_s);
    m_levels = SessionTask::start([c](std::stop_token) { return routeLevels(c); }, u"Level router"_s);
    m_buffers = SessionTask::start([c](std::stop_token) { return routeBuffers(c); }, u"Audio router"_s);
    m_interruptions = SessionTask::start([c](std::stop_token) { return routeInterruptions(c); },
                                         u"Capture-failure router"_s);
    m_devices = SessionTask::start([c](std::stop_token) { return routeDevices(c); }, u"Microphone-list router"_s);
}

// Each router takes its stream once; the stream outlives the wait because
// the router holds it, and the coordinator is looked up again after every
// element.
QCoro::Task<> StreamRouters::routeEvents(QPointer<AppCoordinator> coordinator)
{
    if (!coordinator)
        co_return;
    const auto stream = coordinator->env()->engine->events();
    for (;;) {
        auto event = co_await stream->next();
        if (!event)
            co_return;
        // The coordinator may have been destroyed during the wait; the element just received is
        // then dropped.
        if (!coordinator)
            co_return;
        coordinator->handleEngineEvent(*event);
    }
}

QCoro::Task<> StreamRouters::routeLevels(QPointer<AppCoordinator> coordinator)
{
    if (!coordinator)
        co_return;
    const auto stream = coordinator->env()->audio->levels();
    for (;;) {
        auto level = co_await stream->next();
        if (!level)
            co_return;
        if (!coordinator)
            co_return;
        coordinator->setAudioLevel(*level);
    }
}

QCoro::Task<> StreamRouters::routeBuffers(QPointer<AppCoordinator> coordinator)
{
    if (!coordinator)
        co_return;
    const auto stream = coordinator->env()->audio->buffers();
    for (;;) {
        auto buffer = co_await stream->next();
        if (!buffer)
            co_return;
        if (!coordinator)
            co_return;
        // Awaiting keeps the buffers in stream order even when routing one of them suspends. The
        // coordinator may vanish during this wait too, but the loop touches only the stream before
        // it checks again.
        co_await coordinator->routeCapturedBuffer(std::move(*buffer));
    }
}

QCoro::Task<> StreamRouters::routeInterruptions(QPointer<AppCoordinator> coordinator)
{
    if (!coordinator)
        co_return;
    const auto stream = coordinator->env()->audio->interruptions();
    for (;;) {
        auto error = co_await stream->next();
        if (!error)
            co_return;
        if (!coordinator)
            co_return;
        co_await coordinator->handleCaptureFailure(std::move(*error));
    }
}

QCoro::Task<> StreamRouters::routeDevices(QPointer<AppCoordinator> coordinator)
{
    if (!coordinator)
        co_return;
    const auto stream = coordinator->env()->audio->deviceLists();
    for (;;) {
        auto devices = co_await stream->next();
        if (!devices)
            co_return;
        if (!coordinator)
            co_return;
        coordinator->setMicDevices(*devices);
    }
}
