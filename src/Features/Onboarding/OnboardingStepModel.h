// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/Main/CoordinatorBoundModel.h"

#include <QObject>
#include <QtQmlIntegration>

/// The base of the onboarding steps' view models: one `changed` signal that
/// every derived property notifies with. A step shows a handful of values
/// that all follow the same few sources, so one signal keeps them in step.
class OnboardingStepModel : public CoordinatorBoundModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using CoordinatorBoundModel::CoordinatorBoundModel;

Q_SIGNALS:
    /// Some derived property may have changed.
    void changed();

protected:
    /// Connects the sources the step follows to `changed`; called after
    /// each change of coordinator.
    virtual void watch(AppCoordinator &coordinator) = 0;

private:
    void follow(AppCoordinator *coordinator) final;
};
