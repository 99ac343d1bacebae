// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/HUD/HUDController.h"

#include <memory>

class DesktopHUDScreens;
class HUDPanel;
class OverlayDesktop;

/// The floating display as the application runs it: its controller over the
/// real window (or the layer-shell surface, where the desktop offers one),
/// the desktop's screens and the desktop's overlay support.
class LiveHUD
{
public:
    /// Follows `coordinator` and `settings` on `clock`; all must outlive it.
    /// `desktop` shows the window above the others (the X11 one when null).
    LiveHUD(AppCoordinator &coordinator, SettingsStore &settings, Clock &clock, HUDController::ReduceMotion reduceMotion,
            std::unique_ptr<OverlayDesktop> desktop = nullptr);
    ~LiveHUD();

    HUDController &controller() { return *m_controller; }
    HUDPanel &panel() { return *m_panel; }

private:
    std::unique_ptr<OverlayDesktop> m_desktop;
    std::unique_ptr<DesktopHUDScreens> m_screens;
    std::unique_ptr<HUDPanel> m_panel;
    std::unique_ptr<HUDController> m_controller;
};
