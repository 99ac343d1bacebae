// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Lifecycle/DesktopEvents.h"

#include <QMetaObject>

class ActiveAppTracker;

/// The desktop events of start-up on X11: application activations from the
/// active-window tracker (our own windows left out by process id, whatever
/// they are called), this application's activation from Qt, and bringing
/// our windows to the front through the window manager.
class X11DesktopEvents final : public DesktopEvents
{
public:
    /// `tracker` must outlive this object.
    explicit X11DesktopEvents(ActiveAppTracker &tracker);
    ~X11DesktopEvents() override;

    /// The desktop-file name the application was given, when set.
    std::optional<QString> ownAppIdentifier() const override;
    void watchActivations(std::function<void(const FrontmostApp &)> handler) override;
    void watchOwnActivation(std::function<void()> handler) override;
    void activateSelf() override;

private:
    ActiveAppTracker &m_tracker;
    QMetaObject::Connection m_activations;
    QMetaObject::Connection m_ownActivation;
};
