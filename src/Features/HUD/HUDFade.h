// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Runtime/Clock.h"

#include <QEasingCurve>
#include <QObject>

#include <functional>

/// One running opacity fade with the ease-out timing curve, stepped on a
/// Clock so that tests move it with virtual time. Starting a new fade drops
/// the running one without calling its completion.
class HUDFade : public QObject
{
    Q_OBJECT
public:
    using Setter = std::function<void(double)>;

    /// Pause between two steps of a fade (about one frame).
    static constexpr Clock::Duration step{16};

    HUDFade(Clock &clock, QObject *parent = nullptr);

    /// Moves the value from `from` to `to` over `duration`, calling `set` at
    /// every step and `done` once `to` is reached.
    void start(double from, double to, Clock::Duration duration, Setter set, std::function<void()> done);
    /// Drops the running fade: no more steps, no completion.
    void stop();
    bool isRunning() const { return bool(m_set); }

private:
    void scheduleStep();
    void advance();

    Clock &m_clock;
    QEasingCurve m_curve;
    ClockTimer m_timer;
    Clock::Duration m_startedAt{0};
    Clock::Duration m_duration{0};
    double m_from = 0;
    double m_to = 0;
    Setter m_set;
    std::function<void()> m_done;
};
