// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Runtime/ClockTimer.h"

#include <QCoroTask>
#include <QDateTime>

#include <chrono>
#include <functional>
#include <stop_token>

class QObject;

/// The source of time and timers for everything that waits: banner clears,
/// HUD hides, idle unloads, polls and tickers. The application uses
/// `SystemClock`; tests inject a `VirtualClock` and move time by hand, so a
/// six-second wait takes no real time.
///
/// Timers fire on the thread that created them, which must run a Qt event
/// loop for the system clock. A timer given a `context` object never fires
/// once that object is destroyed.
class Clock
{
public:
    using Duration = std::chrono::milliseconds;

    virtual ~Clock() = default;

    /// Monotonic time since the clock was created; never goes backwards.
    virtual Duration elapsed() const = 0;
    /// The wall-clock date and time now, in UTC.
    virtual QDateTime now() const = 0;

    /// Calls `callback` once after `delay` (zero or less: on the next turn of
    /// the event loop for the system clock, at the next advance for a virtual
    /// one), unless the handle is dropped or cancelled first or `context`
    /// (optional) is destroyed.
    [[nodiscard]] virtual ClockTimer singleShot(Duration delay, QObject *context, std::function<void()> callback) = 0;

    /// Calls `callback` every `interval` (at least 1 ms) until the handle is
    /// dropped or cancelled or `context` (optional) is destroyed.
    [[nodiscard]] virtual ClockTimer repeating(Duration interval, QObject *context, std::function<void()> callback) = 0;

    /// Suspends the awaiting coroutine for `delay`. Resolves to true when the
    /// whole delay passed and to false when `stop` was requested first; a stop
    /// request resumes the sleeper from its thread's event loop, never inside
    /// the call that requested it. A delay of zero or less, or a stop already
    /// requested, completes without suspending.
    QCoro::Task<bool> sleep(Duration delay, std::stop_token stop = {});

    /// The process-wide real clock, created on first use.
    static Clock &system();
};
