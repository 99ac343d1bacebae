// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/UpdateCheckResult.h"

#include <QString>

#include <functional>

/// Software updates.
class UpdateServiceProtocol
{
public:
    virtual ~UpdateServiceProtocol() = default;

    /// Whether the application checks for and fetches updates on its own.
    virtual bool automaticUpdatesEnabled() const = 0;
    virtual void setAutomaticUpdatesEnabled(bool enabled) = 0;
    /// Whether this build has a release feed to check at all.
    virtual bool hasReleaseFeed() const = 0;
    /// Whether a check can start now.
    virtual bool canCheckForUpdates() const = 0;
    /// Starts a check the user asked for, with the update interface in front.
    virtual void checkForUpdates() = 0;
    /// The version for display: short version, a blank, the build number in parentheses.
    virtual QString currentVersionDisplay() const = 0;
    /// Hands every finished check (asked for or automatic) to `handler`, on
    /// the main thread, from now on. Services that never check ignore it.
    virtual void setResultHandler(std::function<void(const UpdateCheckResult &)> handler) { (void)handler; }
};
