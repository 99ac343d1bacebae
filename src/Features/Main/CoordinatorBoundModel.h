// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

/// The base of the view models of pages that follow the coordinator (the
/// home page, the onboarding steps): the coordinator they read, set once
/// from QML, held weakly. A change of coordinator drops every connection to
/// the old one and its settings store and lets the subclass follow the new one.
class CoordinatorBoundModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    /// The coordinator whose state the model shows and whose operations it runs.
    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged REQUIRED)

public:
    using QObject::QObject;

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);

Q_SIGNALS:
    void coordinatorChanged();

protected:
    /// Called after each change, with the new coordinator (possibly null):
    /// connect to it and report the properties that changed with it.
    virtual void follow(AppCoordinator *coordinator) = 0;

    QPointer<AppCoordinator> m_coordinator;
};
