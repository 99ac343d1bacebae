// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

/// The base of the onboarding steps' view models: the coordinator they read,
/// set once from QML and held weakly, and one `changed` signal that every
/// derived property notifies with. A step shows a handful of values that
/// all follow the same few sources, so one signal keeps them in step.
class OnboardingStepModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    /// The coordinator whose state the step shows and whose operations it runs.
    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged REQUIRED)

public:
    using QObject::QObject;

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);

Q_SIGNALS:
    void coordinatorChanged();
    /// Some derived property may have changed.
    void changed();

protected:
    /// Connects the sources the step follows to `changed`; `coordinator` is
    /// not null. Called after each change of coordinator.
    virtual void watch(AppCoordinator &coordinator) = 0;

    QPointer<AppCoordinator> m_coordinator;
};
