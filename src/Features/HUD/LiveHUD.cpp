// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/LiveHUD.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/HUD/DesktopHUDScreens.h"
#include "Features/HUD/LayerShellHUDPanel.h"
#include "Features/HUD/QuickHUDPanel.h"
#include "Platform/X11/X11OverlayDesktop.h"

namespace {

// Assembles the floating display from parts that depend on one another. The panel is chosen once,
// at construction: a desktop that returns a layer-shell connection gets the surface-based panel,
// and otherwise the desktop itself is passed to an ordinary window. The controller then drives
// whichever panel was made through the common HUDPanel interface.
std::unique_ptr<HUDPanel> makePanel(AppCoordinator &coordinator, SettingsStore &settings, OverlayDesktop &desktop)
{
    if (auto connection = desktop.layerShell())
        return std::make_unique<LayerShellHUDPanel>(&coordinator, &settings, std::move(connection));
    return std::make_unique<QuickHUDPanel>(&coordinator, &settings, desktop);
}

} // namespace

// Members initialise in declaration order, so the desktop exists before the screens and panel that
// refer to it, and destruction runs in reverse.
LiveHUD::LiveHUD(AppCoordinator &coordinator, SettingsStore &settings, Clock &clock,
                 HUDController::ReduceMotion reduceMotion, std::unique_ptr<OverlayDesktop> desktop)
    : m_desktop(desktop ? std::move(desktop) : std::make_unique<X11OverlayDesktop>())
    , m_screens(std::make_unique<DesktopHUDScreens>(*m_desktop))
    , m_panel(makePanel(coordinator, settings, *m_desktop))
    , m_controller(std::make_unique<HUDController>(coordinator, settings, *m_panel, *m_screens, clock,
                                                   std::move(reduceMotion)))
{
}

LiveHUD::~LiveHUD() = default;
