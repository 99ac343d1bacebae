// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/Clock.h"

#include "Core/Runtime/SystemClock.h"
#include "Core/Runtime/ThreadAnchor.h"

#include <QObject>

#include <coroutine>

namespace {

// Lives in the sleeping coroutine's frame. Whichever comes first, the timer
// or the stop request, resumes the coroutine; `armed` keeps the other path
// from resuming it a second time (both run on the sleeper's thread), and the
// timer handle cancels the timer when the awaiter goes away.
struct SleepAwaiter {
    SleepAwaiter(Clock &clock, Clock::Duration delay, std::stop_token stop)
        : m_clock(clock)
        , m_delay(delay)
        , m_stop(std::move(stop))
    {
    }
    SleepAwaiter(SleepAwaiter &&) noexcept = default; // only before suspension
    ~SleepAwaiter()
    {
        if (m_armed)
            *m_armed = false;
    }

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle)
    {
        m_timer = m_clock.singleShot(m_delay, nullptr, [this, handle] {
            if (!std::exchange(*m_armed, false))
                return;
            m_finished = true;
            handle.resume();
        });
        QObject *anchor = ThreadAnchor::forCurrentThread();
        m_onStop = std::make_unique<StopCallback>(m_stop, std::function<void()>([this, handle, anchor, armed = m_armed] {
            QMetaObject::invokeMethod(anchor, [this, handle, armed] {
                if (!std::exchange(*armed, false))
                    return;
                m_timer.cancel();
                handle.resume();
            }, Qt::QueuedConnection);
        }));
    }

    bool await_resume() const noexcept { return m_finished; }

private:
    using StopCallback = std::stop_callback<std::function<void()>>;
    Clock &m_clock;
    Clock::Duration m_delay;
    std::stop_token m_stop;
    bool m_finished = false;
    std::shared_ptr<bool> m_armed = std::make_shared<bool>(true);
    ClockTimer m_timer;
    std::unique_ptr<StopCallback> m_onStop;
};

} // namespace

QCoro::Task<bool> Clock::sleep(Duration delay, std::stop_token stop)
{
    if (stop.stop_requested())
        co_return false;
    if (delay <= Duration::zero())
        co_return true;
    co_return co_await SleepAwaiter(*this, delay, std::move(stop));
}

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}
