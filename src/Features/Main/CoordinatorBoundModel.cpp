// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Main/CoordinatorBoundModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Settings/SettingsStore.h"

// Moves a model to another coordinator: old connections are cut first, and the pointer changes
// before follow() so that getters read the new one.
void CoordinatorBoundModel::setCoordinator(AppCoordinator *coordinator)
{
    if (m_coordinator == coordinator)
        return;
    if (m_coordinator) {
        m_coordinator->disconnect(this);
        m_coordinator->env()->settings->disconnect(this);
    }
    m_coordinator = coordinator;
    follow(coordinator);
    Q_EMIT coordinatorChanged();
}
