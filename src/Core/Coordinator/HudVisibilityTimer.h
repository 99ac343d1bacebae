// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Runtime/Clock.h"

#include <functional>
#include <vector>

class QObject;

/// The delayed hides of the heads-up display after a session ends: 0.9 s
/// after a normal end, 4 s after an error. Every scheduled hide runs; a later
/// one does not replace an earlier one (the hide itself decides whether a
/// new session keeps the display up).
class HudVisibilityTimer
{
public:
    /// How long the display stays up after a normal end.
    static constexpr Clock::Duration afterSession{900};
    /// How long it stays up after an error.
    static constexpr Clock::Duration afterError{4000};

    /// Uses `clock`; hides never run once `context` is destroyed.
    HudVisibilityTimer(Clock &clock, QObject *context);

    /// Runs `hide` after `delay`.
    void schedule(Clock::Duration delay, std::function<void()> hide);
    /// Hides still waiting.
    int pending() const;

private:
    Clock &m_clock;
    QObject *m_context;
    std::vector<ClockTimer> m_timers;
};
