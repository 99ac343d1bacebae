// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/HUDFade.h"

#include <QPointF>

#include <algorithm>

HUDFade::HUDFade(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_curve(QEasingCurve::BezierSpline)
{
    // The desktop's common ease-out: fast at first, settling at the end.
    m_curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
}

void HUDFade::start(double from, double to, Clock::Duration duration, Setter set, std::function<void()> done)
{
    stop();
    m_from = from;
    m_to = to;
    m_duration = duration;
    m_set = std::move(set);
    m_done = std::move(done);
    m_startedAt = m_clock.elapsed();
    scheduleStep();
}

void HUDFade::scheduleStep()
{
    // The last step lands on the end of the fade, not up to a frame past it.
    const Clock::Duration left = m_duration - (m_clock.elapsed() - m_startedAt);
    m_timer = m_clock.singleShot(std::clamp(left, Clock::Duration(0), step), this, [this] { advance(); });
}

void HUDFade::stop()
{
    m_timer.cancel();
    m_set = {};
    m_done = {};
}

void HUDFade::advance()
{
    const double spent = static_cast<double>((m_clock.elapsed() - m_startedAt).count());
    const double t = m_duration.count() > 0 ? std::clamp(spent / static_cast<double>(m_duration.count()), 0.0, 1.0) : 1.0;
    m_set(m_from + (m_to - m_from) * m_curve.valueForProgress(t));
    if (t < 1) {
        scheduleStep();
        return;
    }
    m_timer.cancel();
    // The completion may start another fade: take it out first.
    auto done = std::exchange(m_done, {});
    m_set = {};
    if (done)
        done();
}
