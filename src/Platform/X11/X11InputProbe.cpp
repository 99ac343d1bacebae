// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/X11/X11InputProbe.h"

#include "Platform/X11/X11ErrorTrap.h"

#include <X11/Xlib.h>

// Tries one key grab on a short-lived connection to $DISPLAY and reports whether the server
// accepted it; no display counts as a refusal. The trap's scope ends before the display is closed,
// because its destructor still uses the connection.
bool X11InputProbe::grabsAccepted()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    X11ErrorTrap::registerDisplay(display);
    bool accepted = false;
    {
        int minKeycode = 0;
        int maxKeycode = 0;
        XDisplayKeycodes(display, &minKeycode, &maxKeycode);
        // Every modifier at once on the highest key code: a combination no one binds.
        const unsigned int everyModifier = ShiftMask | ControlMask | Mod1Mask | Mod2Mask | Mod3Mask | Mod4Mask | Mod5Mask;
        const Window root = DefaultRootWindow(display);
        X11ErrorTrap trap(display);
        XGrabKey(display, maxKeycode, everyModifier, root, False, GrabModeAsync, GrabModeAsync);
        accepted = trap.sync() == Success;
        // Also sent after a refusal, when there is nothing to release.
        XUngrabKey(display, maxKeycode, everyModifier, root);
        trap.sync();
    }
    X11ErrorTrap::unregisterDisplay(display);
    XCloseDisplay(display);
    return accepted;
}
