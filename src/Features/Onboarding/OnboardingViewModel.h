// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/Onboarding/OnboardingStep.h"
#include "Features/Onboarding/OnboardingStepModel.h"

#include <QString>
#include <QtQmlIntegration>

/// The first-run flow around its pages: which step shows, the header's
/// counter and progress capsules, and the footer's buttons. The step changes
/// only by goNext() and goBack(); nothing is skipped automatically and the
/// forward button is never disabled. On the two permission steps it offers
/// "Skip for now" beside a warning while that permission is not granted,
/// following the coordinator's statuses as they change. The step lives only
/// as long as this object: a new flow starts at the welcome page.
class OnboardingViewModel : public OnboardingStepModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The current step's position, 0 (welcome) to 6 (try it).
    Q_PROPERTY(int step READ step NOTIFY changed)
    /// How many steps the flow has: 7.
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    /// The current step's short title ("Welcome").
    Q_PROPERTY(QString stepTitle READ stepTitle NOTIFY changed)
    /// The step number of the header counter, in the locale's digits ("1").
    Q_PROPERTY(QString stepNumberText READ stepNumberText NOTIFY changed)
    /// "of 7" after the step number.
    Q_PROPERTY(QString ofCountText READ ofCountText CONSTANT)
    /// The header counter for a screen reader: "Step 1 of 7, Welcome".
    Q_PROPERTY(QString counterAccessibleName READ counterAccessibleName NOTIFY changed)
    /// The progress capsules for a screen reader: "Step 1 of 7: Welcome".
    Q_PROPERTY(QString progressAccessibleName READ progressAccessibleName NOTIFY changed)
    /// The last move went backwards: pages then slide in from the left.
    Q_PROPERTY(bool goingBack READ goingBack NOTIFY changed)
    /// A Back button is offered (every step but the first).
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    /// The last step: the primary button finishes the flow.
    Q_PROPERTY(bool isLastStep READ isLastStep NOTIFY changed)
    /// The primary button's text: "Start Dictating", "Skip for now" or "Continue".
    Q_PROPERTY(QString continueTitle READ continueTitle NOTIFY changed)
    /// The primary button's symbol: a check mark on the last step only.
    Q_PROPERTY(QString continueSymbol READ continueSymbol NOTIFY changed)
    /// The primary button for a screen reader.
    Q_PROPERTY(QString continueAccessibleName READ continueAccessibleName NOTIFY changed)
    /// The warning beside a skip; empty when there is none.
    Q_PROPERTY(QString skipWarning READ skipWarning NOTIFY changed)

public:
    using OnboardingStepModel::OnboardingStepModel;

    int step() const { return int(m_step); }
    int stepCount() const { return OnboardingSteps::count; }
    QString stepTitle() const { return OnboardingSteps::shortTitle(m_step); }
    QString stepNumberText() const;
    QString ofCountText() const;
    QString counterAccessibleName() const;
    QString progressAccessibleName() const;
    bool goingBack() const { return m_goingBack; }
    bool canGoBack() const { return m_step != OnboardingStep::welcome; }
    bool isLastStep() const { return m_step == OnboardingStep::tryIt; }
    QString continueTitle() const;
    QString continueSymbol() const;
    QString continueAccessibleName() const;
    QString skipWarning() const;

    /// Continue: the next step; on the last one, finishes the flow.
    Q_INVOKABLE void goNext();
    /// Back: the previous step; nothing on the first one.
    Q_INVOKABLE void goBack();
    /// How the progress capsule at `position` is filled: "done" (accent at
    /// 55 %), "current" (accent) or "ahead" (hairline).
    Q_INVOKABLE QString capsuleFill(int position) const;

protected:
    void watch(AppCoordinator &coordinator) override;

private:
    /// Whether the permission the current step asks for is granted; true on
    /// steps that ask for none.
    bool stepPermissionGranted() const;
    void moveTo(OnboardingStep step, bool backwards);

    OnboardingStep m_step = OnboardingStep::welcome;
    bool m_goingBack = false;
};
