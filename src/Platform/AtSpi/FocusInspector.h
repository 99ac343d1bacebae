// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

/// What can be told about the focused text field.
enum class FocusSecurity {
    secure,    ///< a password field
    notSecure, ///< something else has the focus, or nothing has
    unknown,   ///< accessibility cannot see the application (off, not exposed, too slow)
};

/// Looks at the element that has the keyboard focus.
class FocusInspector
{
public:
    virtual ~FocusInspector() = default;

    /// Whether the focused element of the application with process id `pid`
    /// is a password field; "unknown" when `pid` is 0 (the process is not
    /// known), since another application's focused field says nothing about
    /// the one in front.
    virtual FocusSecurity focusedFieldSecurity(qint64 pid) = 0;
};
