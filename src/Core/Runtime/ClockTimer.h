// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

/// A timer scheduled on a `Clock`. The timer lives as long as its handle:
/// destroying or reassigning the handle cancels it, so an object that keeps
/// its timers as members never gets a callback after it is gone.
class ClockTimer
{
public:
    /// What a clock implementation puts behind the handle.
    class Backend
    {
    public:
        virtual ~Backend() = default;
        /// Stops the timer; it never fires afterwards.
        virtual void cancel() = 0;
        /// True while the timer can still fire.
        virtual bool isActive() const = 0;
    };

    /// An empty handle: no timer.
    ClockTimer() = default;
    /// Takes over a clock's timer.
    explicit ClockTimer(std::unique_ptr<Backend> backend);
    ClockTimer(ClockTimer &&other) noexcept = default;
    /// Cancels the timer held so far, then takes over `other`'s.
    ClockTimer &operator=(ClockTimer &&other) noexcept;
    ~ClockTimer();

    /// Cancels the timer; harmless on an empty or already fired handle.
    void cancel();
    /// True while a timer is held and can still fire (a single shot that
    /// fired is no longer active).
    bool isActive() const;

private:
    std::unique_ptr<Backend> m_backend;
};
