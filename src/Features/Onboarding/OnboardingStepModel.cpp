// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Onboarding/OnboardingStepModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Settings/SettingsStore.h"

void OnboardingStepModel::setCoordinator(AppCoordinator *coordinator)
{
    if (m_coordinator == coordinator)
        return;
    if (m_coordinator) {
        m_coordinator->disconnect(this);
        m_coordinator->env()->settings->disconnect(this);
    }
    m_coordinator = coordinator;
    if (coordinator)
        watch(*coordinator);
    Q_EMIT coordinatorChanged();
    Q_EMIT changed();
}
