// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/PermissionsServiceProtocol.h"

#include <QHash>

/// Answers from `canned` (`notDetermined` for a kind it lacks); request()
/// grants and remembers it. Monitoring keeps and calls no handler.
class MockPermissionsService : public PermissionsServiceProtocol
{
public:
    /// Starts with every kind granted when `allGranted`, else with an empty map.
    explicit MockPermissionsService(bool allGranted = false);

    PermissionStatus status(PermissionKind kind) override;
    QCoro::Task<PermissionStatus> request(PermissionKind kind) override;
    void openSystemSettings(PermissionKind kind) override;
    void startMonitoring(ChangeHandler handler) override;
    void stopMonitoring() override;

    /// The states answered.
    QHash<PermissionKind, PermissionStatus> canned;
};
