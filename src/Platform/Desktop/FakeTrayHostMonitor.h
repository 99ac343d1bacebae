// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/TrayHostMonitor.h"

/// Test stand-in: the tray is whatever the test sets; setting a host
/// announces its appearance.
class FakeTrayHostMonitor : public TrayHostMonitor
{
    Q_OBJECT
public:
    using TrayHostMonitor::TrayHostMonitor;

    Host host() const override { return m_host; }
    void setHost(Host host)
    {
        m_host = host;
        if (host != Host::none)
            Q_EMIT hostAppeared();
    }

private:
    Host m_host = Host::none;
};
