// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/PermissionKind.h"
#include "Core/Models/PermissionStatus.h"

#include <QCoroTask>
#include <QString>

#include <functional>

/// The system permissions the application needs. startMonitoring() once at
/// launch, stopMonitoring() at termination; status() and request() any time.
class PermissionsServiceProtocol
{
public:
    /// Told when any permission's state changed; callable from any thread.
    using ChangeHandler = std::function<void()>;

    virtual ~PermissionsServiceProtocol() = default;

    /// The permission's state now.
    virtual PermissionStatus status(PermissionKind kind) = 0;
    /// Asks the system for the permission (which may prompt) and returns the resulting state.
    virtual QCoro::Task<PermissionStatus> request(PermissionKind kind) = 0;
    /// Opens the desktop's settings where the permission is granted.
    virtual void openSystemSettings(PermissionKind kind) = 0;
    /// From now on calls `handler` whenever any permission's state changes;
    /// replaces an earlier handler.
    virtual void startMonitoring(ChangeHandler handler) = 0;
    /// Stops calling the handler.
    virtual void stopMonitoring() = 0;
    /// What the user can do about `kind` in state `status`, in the desktop's
    /// own terms ("start the sound server"); empty when there is nothing
    /// more specific to say than that the permission is needed.
    virtual QString remedy(PermissionKind kind, PermissionStatus status) const
    {
        Q_UNUSED(kind);
        Q_UNUSED(status);
        return {};
    }
};
