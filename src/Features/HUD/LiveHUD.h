// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/HUD/HUDController.h"

#include <memory>

class DesktopHUDScreens;
class OverlayDesktop;
class QuickHUDPanel;

/// The floating display as the application runs it: its controller over the
/// real window, the desktop's screens and the desktop's overlay support.
class LiveHUD
{
public:
    /// Follows `coordinator` and `settings` on `clock`; all must outlive it.
    /// `desktop` shows the window above the others (the X11 one when null).
    LiveHUD(AppCoordinator &coordinator, SettingsStore &settings, Clock &clock, HUDController::ReduceMotion reduceMotion,
            std::unique_ptr<OverlayDesktop> desktop = nullptr);
    ~LiveHUD();

    HUDController &controller() { return *m_controller; }
    QuickHUDPanel &panel() { return *m_panel; }

private:
    std::unique_ptr<OverlayDesktop> m_desktop;
    std::unique_ptr<DesktopHUDScreens> m_screens;
    std::unique_ptr<QuickHUDPanel> m_panel;
    std::unique_ptr<HUDController> m_controller;
};
