// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Onboarding/OnboardingStep.h"

#include <QCoreApplication>

namespace OnboardingSteps {

// Checks the range before the cast, so callers can pass the current position plus or minus one and
// read an empty result as the end of the flow: 6 gives tryIt, while -1 and 7 give none.
std::optional<OnboardingStep> fromPosition(int position)
{
    if (position < 0 || position >= count)
        return std::nullopt;
    // The cast relies on the enumerators keeping their implicit values 0 to 6; a step appended to
    // the enum stays unreachable until `count` grows with it.
    return OnboardingStep(position);
}

QString shortTitle(OnboardingStep step)
{
    switch (step) {
    case OnboardingStep::welcome:
        return QCoreApplication::translate("Quenvo", "Welcome", "Onboarding step short title");
    case OnboardingStep::microphone:
        return QCoreApplication::translate("Quenvo", "Microphone", "Onboarding step short title");
    case OnboardingStep::accessibility:
        return QCoreApplication::translate("Quenvo", "Accessibility", "Onboarding step short title");
    case OnboardingStep::language:
        return QCoreApplication::translate("Quenvo", "Language", "Onboarding step short title");
    case OnboardingStep::hotkey:
        return QCoreApplication::translate("Quenvo", "Hotkey", "Onboarding step short title");
    case OnboardingStep::download:
        return QCoreApplication::translate("Quenvo", "Download", "Onboarding step short title");
    case OnboardingStep::tryIt:
        return QCoreApplication::translate("Quenvo", "Try it", "Onboarding step short title");
    }
    // Only a value outside the enum gets here, and its title is empty.
    return {};
}

} // namespace OnboardingSteps
