// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/AtSpi/FocusInspector.h"

/// FocusInspector over AT-SPI: finds the application by process id, walks
/// its showing elements to the one with the focused state and reports its
/// role ("password text" is a password field). The walk is bounded in
/// elements and time; past the bound the answer is "unknown".
/// For this process itself it asks Qt instead, since a D-Bus call to itself
/// from the main thread could not be answered.
class AtSpiFocusInspector : public FocusInspector
{
public:
    AtSpiFocusInspector();

    FocusSecurity focusedFieldSecurity(qint64 pid) override;

private:
    static FocusSecurity inProcessSecurity();
    bool m_ready = false;
};
