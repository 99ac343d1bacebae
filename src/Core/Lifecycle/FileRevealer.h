// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Shows a file or folder selected in the desktop's file manager. The
/// application gives the D-Bus implementation; tests give a fake.
class FileRevealer
{
public:
    virtual ~FileRevealer() = default;

    /// Asks the file manager to show `path` (absolute) selected; returns at
    /// once, without waiting for the file manager.
    virtual void reveal(const QString &path) = 0;
};
