// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/X11/X11ErrorTrap.h"

#include <X11/Xlib.h>

#include <mutex>
#include <set>

namespace {

std::mutex registryMutex;
std::set<Display *> ourDisplays;
XErrorHandler previousHandler = nullptr;
bool handlerInstalled = false;

// The trap of the current thread: errors of its display are collected here.
thread_local Display *trappedDisplay = nullptr;
thread_local int trappedError = Success;

int handleError(Display *display, XErrorEvent *error)
{
    if (display == trappedDisplay) {
        if (trappedError == Success)
            trappedError = error->error_code;
        return 0;
    }
    XErrorHandler previous = nullptr;
    {
        std::lock_guard lock(registryMutex);
        // Unexpected errors on our own connections are not worth dying for.
        if (ourDisplays.count(display))
            return 0;
        previous = previousHandler;
    }
    return previous ? previous(display, error) : 0;
}

} // namespace

X11ErrorTrap::X11ErrorTrap(Display *display)
    : m_display(display)
{
    trappedDisplay = display;
    trappedError = Success;
}

X11ErrorTrap::~X11ErrorTrap()
{
    // Errors of requests still unanswered would reach the process-wide
    // handler once the trap is gone: wait for them, unless sync() already
    // saw every answer (a round trip less, and one wake-up less).
    if (NextRequest(m_display) - 1 > LastKnownRequestProcessed(m_display))
        XSync(m_display, False);
    trappedDisplay = nullptr;
}

int X11ErrorTrap::sync()
{
    XSync(m_display, False);
    const int error = trappedError;
    trappedError = Success;
    return error;
}

void X11ErrorTrap::registerDisplay(Display *display)
{
    std::lock_guard lock(registryMutex);
    if (!handlerInstalled) {
        previousHandler = XSetErrorHandler(handleError);
        handlerInstalled = true;
    }
    ourDisplays.insert(display);
}

void X11ErrorTrap::unregisterDisplay(Display *display)
{
    std::lock_guard lock(registryMutex);
    ourDisplays.erase(display);
}
