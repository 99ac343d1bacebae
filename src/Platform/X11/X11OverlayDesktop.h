// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/OverlayDesktop.h"

/// The overlay's needs met on X11 through the application's own connection:
/// EWMH properties (_NET_WM_DESKTOP for every desktop, _NET_WM_STATE
/// skip-taskbar, skip-pager, sticky and above), a zero _NET_WM_USER_TIME so
/// that the window manager does not focus the window, the SHAPE extension's
/// input region, the compositing manager's selection and _NET_ACTIVE_WINDOW.
/// Off X11 every call does nothing and the answers are "no".
class X11OverlayDesktop : public OverlayDesktop
{
public:
    void prepare(QWindow &window) override;
    void setInputRegion(QWindow &window, const QRegion &region) override;
    bool compositing() const override;
    std::optional<QRect> focusedWindowFrame() const override;
};
