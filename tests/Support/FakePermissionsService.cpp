// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePermissionsService.h"

// Answers requests from a preset, and lets a test push a status change to the monitoring handler.
QCoro::Task<PermissionStatus> FakePermissionsService::request(PermissionKind kind)
{
    requested.append(kind);
    canned.insert(kind, requestAnswer);
    co_return requestAnswer;
}

void FakePermissionsService::changeTo(PermissionKind kind, PermissionStatus status)
{
    // Stored first, so the handler finds the new status in `canned`.
    canned.insert(kind, status);
    if (monitor)
        monitor();
}
