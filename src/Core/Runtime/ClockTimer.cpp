// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/ClockTimer.h"

// Ties a timer to its handle: destruction and move assignment both cancel through the backend
// before releasing it, and an empty or moved-from handle has none to cancel.
ClockTimer::ClockTimer(std::unique_ptr<Backend> backend)
    : m_backend(std::move(backend))
{
}

ClockTimer &ClockTimer::operator=(ClockTimer &&other) noexcept
{
    // Without this check, self-assignment would cancel the handle's own timer.
    if (this != &other) {
        cancel();
        m_backend = std::move(other.m_backend);
    }
    return *this;
}

ClockTimer::~ClockTimer()
{
    cancel();
}

void ClockTimer::cancel()
{
    if (m_backend)
        m_backend->cancel();
}

bool ClockTimer::isActive() const
{
    return m_backend && m_backend->isActive();
}
