// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Mocks/MockPermissionsService.h"

/// The mock's answers from `canned`, plus what tests need beyond them: what
/// request() grants (`requestAnswer`), the monitoring handler kept and
/// callable through changeTo().
class FakePermissionsService : public MockPermissionsService
{
public:
    using MockPermissionsService::MockPermissionsService;

    QCoro::Task<PermissionStatus> request(PermissionKind kind) override;
    void openSystemSettings(PermissionKind kind) override { opened.append(kind); }
    void startMonitoring(ChangeHandler handler) override { monitor = std::move(handler); }
    void stopMonitoring() override { monitor = {}; }

    /// Sets a state and tells the monitoring handler, as a poll would.
    void changeTo(PermissionKind kind, PermissionStatus status);

    PermissionStatus requestAnswer = PermissionStatus::granted;
    QList<PermissionKind> requested;
    QList<PermissionKind> opened;
    ChangeHandler monitor;
};
