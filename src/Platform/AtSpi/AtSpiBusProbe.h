// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Whether the desktop's accessibility bus really works: the session bus
/// knows its address, accessibility is switched on, and the bus answers.
/// Only then can the focused field of another application be inspected.
class AtSpiBusProbe
{
public:
    /// Asks the session bus and the accessibility bus; blocks for at most a
    /// short D-Bus timeout when a bus does not answer.
    static bool answers();

    /// Switches the desktop's accessibility on (what the desktop's own
    /// "assistive technologies" switch does); false when nobody accepted it.
    /// Applications started before only expose themselves after a restart.
    static bool switchOn();
};
