// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

/// Tells when the user clicks outside this application while a shortcut is
/// being recorded. Clicks inside the application's own windows are not
/// reported. Main thread only.
class OutsideClickMonitor
{
public:
    virtual ~OutsideClickMonitor() = default;

    /// From now on calls `handler` on the main thread for each outside click;
    /// replaces an earlier handler.
    virtual void start(std::function<void()> handler) = 0;
    /// Stops reporting; harmless when not started.
    virtual void stop() = 0;
};
