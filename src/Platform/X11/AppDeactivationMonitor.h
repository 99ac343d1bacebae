// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Lifecycle/OutsideClickMonitor.h"

#include <QMetaObject>

/// The outside-click monitor of the application: a click into another
/// application's window makes that application active, so this one sees
/// itself deactivated. X11 grants no global mouse watch that leaves our own
/// clicks out, and a grab would steal the click from the other application.
class AppDeactivationMonitor final : public OutsideClickMonitor
{
public:
    AppDeactivationMonitor() = default;
    ~AppDeactivationMonitor() override;

    void start(std::function<void()> handler) override;
    void stop() override;

private:
    QMetaObject::Connection m_connection;
};
