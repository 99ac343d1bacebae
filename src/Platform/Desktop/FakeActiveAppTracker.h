// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/ActiveAppTracker.h"

#include <QList>

/// Test stand-in: the active application is whatever the test sets.
class FakeActiveAppTracker : public ActiveAppTracker
{
    Q_OBJECT
public:
    using ActiveAppTracker::ActiveAppTracker;

    std::optional<AppIdentity> activeApp() override { return active; }
    bool activate(const AppIdentity &app) override
    {
        activated.append(app);
        active = app;
        return true;
    }

    std::optional<AppIdentity> active;
    QList<AppIdentity> activated;
};
