// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/SystemClock.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// The QTimer is released with deleteLater(): a callback may drop its own
// handle (a sleeping coroutine resumes and ends), and the timer must not be
// deleted while it is still emitting.
class QtTimerBackend final : public ClockTimer::Backend
{
public:
    explicit QtTimerBackend(QTimer *timer)
        : m_timer(timer)
    {
    }
    ~QtTimerBackend() override
    {
        cancel();
        if (m_timer)
            m_timer->deleteLater();
    }
    void cancel() override
    {
        if (m_timer)
            m_timer->stop();
    }
    bool isActive() const override { return m_timer && m_timer->isActive(); }

private:
    QPointer<QTimer> m_timer;
};

} // namespace

SystemClock::SystemClock()
{
    m_elapsed.start();
}

Clock::Duration SystemClock::elapsed() const
{
    return Duration(m_elapsed.elapsed());
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

ClockTimer SystemClock::singleShot(Duration delay, QObject *context, std::function<void()> callback)
{
    return start(std::max(delay, Duration::zero()), true, context, std::move(callback));
}

ClockTimer SystemClock::repeating(Duration interval, QObject *context, std::function<void()> callback)
{
    return start(std::max(interval, Duration(1)), false, context, std::move(callback));
}

ClockTimer SystemClock::start(Duration interval, bool once, QObject *context, std::function<void()> callback)
{
    auto *timer = new QTimer;
    timer->setSingleShot(once);
    // QTimer counts in an int of milliseconds (about 24.8 days); longer waits are capped there.
    timer->setInterval(std::min<Duration>(interval, Duration(std::numeric_limits<int>::max())));
    QObject *receiver = context ? context : timer;
    QObject::connect(timer, &QTimer::timeout, receiver, std::move(callback));
    if (context)
        QObject::connect(context, &QObject::destroyed, timer, &QTimer::stop);
    timer->start();
    return ClockTimer(std::make_unique<QtTimerBackend>(timer));
}
