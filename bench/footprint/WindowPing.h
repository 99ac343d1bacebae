// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

/// Probes an application's GUI thread from outside: sends its window the
/// window manager's "are you alive" message (_NET_WM_PING) again and again,
/// one at a time a couple of milliseconds apart, and times each reply. Qt
/// answers it where it handles every X event, on the GUI thread, so a
/// reply late by N ms means that thread was busy for about N ms. Runs on a
/// thread of its own with its own X connection, so that the caller may
/// block (on accessibility calls, say) meanwhile.
class WindowPing
{
public:
    using Clock = std::chrono::steady_clock;

    /// Starts pinging the X window `window`.
    explicit WindowPing(unsigned long window);
    /// Stops pinging.
    ~WindowPing();
    WindowPing(const WindowPing &) = delete;
    WindowPing &operator=(const WindowPing &) = delete;

    /// The longest time in ms a ping sent within [from, to] waited for its
    /// reply (one still unanswered counts until now); -1 when none was sent.
    double longestReply(Clock::time_point from, Clock::time_point to) const;
    /// How many pings were answered so far.
    qsizetype answered() const;

private:
    struct Ping {
        Clock::time_point sent;
        Clock::time_point answered; // == sent while unanswered
    };

    void run(unsigned long window);

    mutable std::mutex m_lock;
    QList<Ping> m_pings; // guarded by m_lock
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};
