// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/HudVisibilityTimer.h"

#include <algorithm>

// Schedules one-shot hide callbacks on the given clock and keeps their timers, so several can be
// pending together.
HudVisibilityTimer::HudVisibilityTimer(Clock &clock, QObject *context)
    : m_clock(clock)
    , m_context(context)
{
}

void HudVisibilityTimer::schedule(Clock::Duration delay, std::function<void()> hide)
{
    // Finished timers are swept out only here, which is why pending counts the active ones instead
    // of taking the size.
    std::erase_if(m_timers, [](const ClockTimer &timer) { return !timer.isActive(); });
    m_timers.push_back(m_clock.singleShot(delay, m_context, std::move(hide)));
}

int HudVisibilityTimer::pending() const
{
    return int(std::count_if(m_timers.begin(), m_timers.end(), [](const ClockTimer &t) { return t.isActive(); }));
}
