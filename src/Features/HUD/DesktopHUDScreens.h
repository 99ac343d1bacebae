// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/HUD/HUDScreens.h"

class OverlayDesktop;

/// The desktop's real screens (Qt's list and work areas), the pointer, and
/// the screen of the focused window as the window system reports it.
class DesktopHUDScreens : public HUDScreens
{
public:
    /// `desktop` tells where the focused window is; it must outlive this.
    explicit DesktopHUDScreens(const OverlayDesktop &desktop);

    QList<Screen> screens() const override;
    std::optional<int> mainScreen() const override;
    QPointF pointer() const override;

private:
    const OverlayDesktop &m_desktop;
};
