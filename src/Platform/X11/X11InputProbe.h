// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Whether global shortcuts can work here: the X server is reachable and
/// accepts a passive key grab from us (a Wayland session without XWayland,
/// or a server that refuses grabs, fails).
class X11InputProbe
{
public:
    /// Opens a short-lived connection and tries one grab nobody else uses.
    static bool grabsAccepted();
};
