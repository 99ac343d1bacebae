// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Runtime/Clock.h"

#include <memory>
#include <vector>

/// A clock whose time moves only when a test says so. `advance()` fires every
/// timer that falls due, in deadline order (equal deadlines in the order they
/// were scheduled), with `elapsed()` and `now()` showing each timer's deadline
/// while it runs; timers scheduled by a callback fire in the same advance when
/// they fall inside it. Nothing waits in real time.
///
/// A coroutine sleeping on this clock resumes inside `advance()`; anything it
/// awaits that needs the event loop still needs the event loop.
/// Use it on one thread.
class VirtualClock final : public Clock
{
public:
    /// Starts at elapsed zero and the given wall-clock time (UTC); the default
    /// start is 2026-01-01T00:00:00Z.
    explicit VirtualClock(QDateTime start = {});
    ~VirtualClock() override;

    Duration elapsed() const override;
    QDateTime now() const override;
    [[nodiscard]] ClockTimer singleShot(Duration delay, QObject *context, std::function<void()> callback) override;
    [[nodiscard]] ClockTimer repeating(Duration interval, QObject *context, std::function<void()> callback) override;

    /// Moves time forward by `by` (zero fires what is due now), firing timers.
    void advance(Duration by);
    /// Number of timers that can still fire.
    int pendingTimers() const;

private:
    struct Entry;
    ClockTimer schedule(Duration delay, Duration interval, QObject *context, std::function<void()> callback);
    std::shared_ptr<Entry> nextDue(Duration limit) const;

    Duration m_elapsed{0};
    QDateTime m_start;
    quint64 m_sequence = 0;
    std::vector<std::shared_ptr<Entry>> m_entries;
};
