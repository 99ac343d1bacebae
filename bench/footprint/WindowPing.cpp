// SPDX-License-Identifier: GPL-3.0-or-later
#include "footprint/WindowPing.h"

#include <X11/Xlib.h>

#include <algorithm>

#include <poll.h>

namespace {

// Times round trips to an X window from a second thread. The constructor starts run(), which sends
// a ping, records it as unanswered, waits for the matching reply and stamps it before sending
// another. The caller's thread reads the same list through longestReply() and answered(), so each
// access holds m_lock.
constexpr auto kGap = std::chrono::milliseconds(2); // between a reply and the next ping

double milliseconds(WindowPing::Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

// m_thread is the last member declared, so the lock, list and running flag exist before run() can
// touch them.
WindowPing::WindowPing(unsigned long window) : m_thread([this, window] { run(window); }) {}

WindowPing::~WindowPing()
{
    // Cleared before the join, since run() loops until it sees this.
    m_running = false;
    m_thread.join();
}

double WindowPing::longestReply(Clock::time_point from, Clock::time_point to) const
{
    const std::lock_guard guard(m_lock);
    double longest = -1;
    for (const Ping &ping : m_pings) {
        // Only the sending time is tested: with a range of 0 to 20 ms, a ping sent at 10 and
        // answered at 60 counts its full 50.
        if (ping.sent < from || ping.sent > to)
            continue;
        const auto end = ping.answered == ping.sent ? Clock::now() : ping.answered;
        longest = std::max(longest, milliseconds(end - ping.sent));
    }
    return longest;
}

qsizetype WindowPing::answered() const
{
    const std::lock_guard guard(m_lock);
    return std::count_if(m_pings.begin(), m_pings.end(), [](const Ping &p) { return p.answered != p.sent; });
}

void WindowPing::run(unsigned long window)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const Window root = DefaultRootWindow(display);
    // The reply goes to the root window, to whoever listens for its
    // structure events (the window manager among them).
    XSelectInput(display, root, StructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    long serial = 0;
    while (m_running) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = Window(window);
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(ping);
        event.xclient.data.l[1] = ++serial; // a timestamp for the window manager; sent back as it came
        event.xclient.data.l[2] = long(window);
        XSendEvent(display, Window(window), False, NoEventMask, &event);
        XFlush(display);
        const Clock::time_point sent = Clock::now();
        {
            const std::lock_guard guard(m_lock);
            // Stored before the wait, so a stall still in progress is visible to longestReply().
            m_pings.append({sent, sent});
        }
        bool replied = false;
        while (m_running && !replied) {
            // Xlib may already have queued events it read from the socket; polling without
            // draining them could sleep past a reply.
            while (!replied && XPending(display)) {
                XEvent reply{};
                XNextEvent(display, &reply);
                replied = reply.type == ClientMessage && reply.xclient.message_type == protocols
                          && reply.xclient.data.l[0] == long(ping) && reply.xclient.data.l[1] == serial;
            }
            if (!replied) {
                pollfd fd{ConnectionNumber(display), POLLIN, 0};
                // The 50 ms limit lets the loop notice a cleared m_running when no reply comes.
                poll(&fd, 1, 50);
            }
        }
        if (replied) {
            const std::lock_guard guard(m_lock);
            // Only this thread appends, one ping at a time, so the last entry is the one answered.
            m_pings.last().answered = Clock::now();
        }
        std::this_thread::sleep_for(kGap);
    }
    XCloseDisplay(display);
}
