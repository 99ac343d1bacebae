// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockPermissionsService.h"

// Keeps its whole state in the public `canned` map: the constructor may fill it, request() changes
// it and status() reads it, so callers can also edit it directly between calls.
MockPermissionsService::MockPermissionsService(bool allGranted)
{
    if (allGranted)
        for (PermissionKind kind : allCases<PermissionKind>())
            canned.insert(kind, PermissionStatus::granted);
}

PermissionStatus MockPermissionsService::status(PermissionKind kind)
{
    return canned.value(kind, PermissionStatus::notDetermined);
}

QCoro::Task<PermissionStatus> MockPermissionsService::request(PermissionKind kind)
{
    // Replaces any status the kind had before, so a later status() gives granted.
    canned.insert(kind, PermissionStatus::granted);
    co_return PermissionStatus::granted;
}

void MockPermissionsService::openSystemSettings(PermissionKind)
{
}

void MockPermissionsService::startMonitoring(ChangeHandler)
{
}

void MockPermissionsService::stopMonitoring()
{
}
