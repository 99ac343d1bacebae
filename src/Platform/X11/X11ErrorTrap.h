// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

typedef struct _XDisplay Display;

/// Turns X protocol errors on our own connections into values. Xlib's default
/// error handler ends the process, so a grab that another client already holds
/// (BadAccess) would kill us; errors on connections that are not registered here
/// still go to the handler that was installed before.
///
/// Use: register the display once, then wrap requests in a trap and read the
/// first error code from sync(). Only the thread that owns the display may trap it.
class X11ErrorTrap
{
public:
    /// Starts collecting errors of `display` on the calling thread.
    explicit X11ErrorTrap(Display *display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap &) = delete;
    X11ErrorTrap &operator=(const X11ErrorTrap &) = delete;

    /// Waits for the server to answer every request so far; returns the code
    /// of the first error since the last sync (0, Success, when none) and resets it.
    int sync();

    /// Installs the process-wide handler (once) and marks `display` as ours.
    static void registerDisplay(Display *display);
    /// Forgets `display`; call before closing it.
    static void unregisterDisplay(Display *display);

private:
    Display *m_display;
};
