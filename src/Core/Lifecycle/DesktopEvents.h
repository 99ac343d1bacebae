// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/FrontmostApp.h"

#include <QString>

#include <functional>
#include <optional>

/// What start-up watches on the desktop: which application becomes active,
/// and this application's own activation; and bringing this application to
/// the front. The application gives the X11 implementation; tests a fake.
/// Main thread only; handlers run on the main thread.
class DesktopEvents
{
public:
    virtual ~DesktopEvents() = default;

    /// This application's own identifier (desktop-file id), when known.
    virtual std::optional<QString> ownAppIdentifier() const = 0;
    /// Calls `handler` each time an application becomes active, with its
    /// identifier and name as far as they are known.
    virtual void watchActivations(std::function<void(const FrontmostApp &)> handler) = 0;
    /// Calls `handler` each time this application becomes active.
    virtual void watchOwnActivation(std::function<void()> handler) = 0;
    /// Brings this application to the front.
    virtual void activateSelf() = 0;
};
