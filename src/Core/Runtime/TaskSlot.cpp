// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/TaskSlot.h"

namespace {

// Holds at most one live stop source: renew() stops the old one before handing out the next token,
// and an empty slot answers token() with one shared token that is already stopped.
std::stop_token stoppedToken()
{
    static const std::stop_token token = [] {
        std::stop_source source;
        source.request_stop();
        return source.get_token();
    }();
    return token;
}

} // namespace

TaskSlot::~TaskSlot()
{
    cancel();
}

std::stop_token TaskSlot::renew()
{
    cancel();
    m_source = std::stop_source();
    return m_source.get_token();
}

void TaskSlot::cancel()
{
    if (m_source.stop_possible())
        m_source.request_stop();
    // A source without stop state makes isActive() false until renew().
    m_source = std::stop_source(std::nostopstate);
}

bool TaskSlot::isActive() const
{
    return m_source.stop_possible() && !m_source.stop_requested();
}

std::stop_token TaskSlot::token() const
{
    return isActive() ? m_source.get_token() : stoppedToken();
}
