// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

/// Collects what the logging categories write while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    /// The messages written so far, without category and level.
    QStringList messages() const;
};
