// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/RunningApplications.h"

/// Test stand-in: lists whatever the test puts in `apps`, tidied as the real one.
class FakeRunningApplications : public RunningApplications
{
public:
    QList<RunningApp> list() override { return tidy(apps); }

    QList<RunningApp> apps;
};
