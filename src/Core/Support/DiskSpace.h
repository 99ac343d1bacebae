// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

/// Room on the file system that holds a path, and the sentence that says
/// there is too little: the user learns that the disk is full and how much
/// is needed, not a bare write error.
class DiskSpace
{
public:
    /// Free bytes for this user where `path` (or its nearest existing
    /// folder) lives; none when the system does not say.
    static std::optional<qint64> available(const QString &path);

    /// When fewer than `needed` bytes are free there: "The disk is full:
    /// this needs 38 MB more, and only 2 MB are free in /home/…. Free some
    /// space, then try again." None when they fit or the room is unknown.
    static std::optional<QString> shortfall(const QString &path, qint64 needed);
};
