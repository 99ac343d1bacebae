// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Onboarding/OnboardingStepModel.h"

// Connects a new coordinator's sources, then refreshes bindings even without one.
void OnboardingStepModel::follow(AppCoordinator *coordinator)
{
    if (coordinator)
        watch(*coordinator);
    Q_EMIT changed();
}
