// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Desktop/RepeatedPressFilter.h"

// Judges each press by its gap from the same action's previous press, which is stored whether or
// not it was a repeat.
RepeatedPressFilter::RepeatedPressFilter(std::chrono::milliseconds repeatDelay)
    : m_repeatDelay(repeatDelay)
{
}

bool RepeatedPressFilter::isRepeat(const QString &action, Clock::time_point at)
{
    const auto last = m_last.constFind(action);
    bool repeat = false;
    if (last != m_last.cend()) {
        // With the default delay: up to 900 ms after a fresh press, 400 ms after a repeat.
        const auto window = last->repeating ? repeatSlack : m_repeatDelay + repeatSlack;
        repeat = at - last->at <= window;
    }
    m_last.insert(action, Last{at, repeat});
    return repeat;
}
