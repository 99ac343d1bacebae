// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Onboarding/OnboardingViewModel.h"

#include "Core/Formatting/Fmt.h"

#include <QCoreApplication>

// Derives the header and footer of the flow from the current step and, on the permission steps,
// from the coordinator's recorded statuses. goNext() and goBack() ask
// OnboardingSteps::fromPosition() for the neighbouring step and hand it to moveTo(), which stores
// it and emits `changed`, so the bindings read their values again. The button texts and the
// warning share stepPermissionGranted(), which keeps them in agreement.
QString OnboardingViewModel::stepNumberText() const
{
    return Fmt::plain(step() + 1);
}

QString OnboardingViewModel::ofCountText() const
{
    return QCoreApplication::translate("Quenvo", "of %1", "Onboarding step counter, after the step number")
        .arg(Fmt::plain(OnboardingSteps::count));
}

QString OnboardingViewModel::counterAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Step %1 of %2, %3")
        .arg(Fmt::plain(step() + 1), Fmt::plain(OnboardingSteps::count), stepTitle());
}

QString OnboardingViewModel::progressAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Step %1 of %2: %3")
        .arg(Fmt::plain(step() + 1), Fmt::plain(OnboardingSteps::count), stepTitle());
}

bool OnboardingViewModel::stepPermissionGranted() const
{
    PermissionKind kind;
    if (m_step == OnboardingStep::microphone)
        kind = PermissionKind::microphone;
    else if (m_step == OnboardingStep::accessibility)
        kind = PermissionKind::accessibility;
    else
        return true;
    // A kind not read yet counts as not granted, like every other state.
    return m_coordinator
        && m_coordinator->permissionStatuses().value(kind, PermissionStatus::notDetermined)
        == PermissionStatus::granted;
}

QString OnboardingViewModel::continueTitle() const
{
    // Tested first, because the last step asks for no permission and would otherwise get
    // "Continue".
    if (isLastStep())
        return QCoreApplication::translate("Quenvo", "Start Dictating");
    return stepPermissionGranted() ? QCoreApplication::translate("Quenvo", "Continue")
                                   : QCoreApplication::translate("Quenvo", "Skip for now");
}

QString OnboardingViewModel::continueSymbol() const
{
    return isLastStep() ? QStringLiteral("checkmark") : QString();
}

QString OnboardingViewModel::continueAccessibleName() const
{
    if (isLastStep())
        return QCoreApplication::translate("Quenvo", "Finish setup and start using Quenvo");
    return stepPermissionGranted() ? QCoreApplication::translate("Quenvo", "Continue to next step")
                                   : QCoreApplication::translate("Quenvo", "Skip this step and continue");
}

QString OnboardingViewModel::skipWarning() const
{
    // Past this return the step can only be microphone or accessibility, since the others count as
    // granted; that is why two texts are enough.
    if (stepPermissionGranted())
        return {};
    return m_step == OnboardingStep::microphone
        ? QCoreApplication::translate("Quenvo", "Dictation needs microphone access")
        : QCoreApplication::translate("Quenvo", "Text won't insert without Accessibility");
}

QString OnboardingViewModel::capsuleFill(int position) const
{
    // At step 2, positions 0 and 1 are "done", 2 is "current" and 3 to 6 are "ahead".
    if (position < step())
        return QStringLiteral("done");
    return position == step() ? QStringLiteral("current") : QStringLiteral("ahead");
}

void OnboardingViewModel::goNext()
{
    // On the last step this asks for position 7, gets none and finishes the flow; the step itself
    // then stays where it is and `changed` is not emitted.
    const std::optional<OnboardingStep> next = OnboardingSteps::fromPosition(step() + 1);
    if (!next) {
        if (m_coordinator)
            m_coordinator->completeOnboarding();
        return;
    }
    moveTo(*next, false);
}

void OnboardingViewModel::goBack()
{
    if (const std::optional<OnboardingStep> previous = OnboardingSteps::fromPosition(step() - 1))
        moveTo(*previous, true);
}

void OnboardingViewModel::moveTo(OnboardingStep step, bool backwards)
{
    // The direction is set with the step, so the move's own transition uses it.
    m_goingBack = backwards;
    m_step = step;
    Q_EMIT changed();
}

void OnboardingViewModel::watch(AppCoordinator &coordinator)
{
    // A permission granted while its page is open thus turns "Skip for now" into "Continue" and
    // clears the warning without a move.
    connect(&coordinator, &AppCoordinator::permissionStatusesChanged, this, &OnboardingViewModel::changed);
}
