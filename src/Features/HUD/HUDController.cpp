// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/HUDController.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Logging/Log.h"

using namespace Qt::StringLiterals;

HUDController::HUDController(AppCoordinator &coordinator, QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
{
    connect(&coordinator, &AppCoordinator::isHUDVisibleChanged, this, &HUDController::follow);
    follow();
}

void HUDController::follow()
{
    m_visible = m_coordinator.isHUDVisible();
    Log::ui().debug([&] { return m_visible ? u"Dictation display shown"_s : u"Dictation display hidden"_s; });
}
