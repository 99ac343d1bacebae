// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/AtSpi/FocusInspector.h"

#include <QList>

/// Test stand-in: answers what the test sets and records the asked pids.
class FakeFocusInspector : public FocusInspector
{
public:
    FocusSecurity focusedFieldSecurity(qint64 pid) override
    {
        askedPids.append(pid);
        return answer;
    }

    FocusSecurity answer = FocusSecurity::notSecure;
    QList<qint64> askedPids;
};
