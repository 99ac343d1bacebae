// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWindow;

/// Shows or hides a window's entry in the desktop's taskbar and pager, by
/// asking the window manager to change its EWMH skip-taskbar state.
class X11TaskbarPresence
{
public:
    /// `shown` false: the taskbar and the pager leave the window out. Does
    /// nothing off X11 or for a window not yet created. A window manager
    /// without EWMH ignores the request.
    static void apply(QWindow &window, bool shown);
};
