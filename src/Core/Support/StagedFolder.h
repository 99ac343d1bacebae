// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

/// Builds a folder's new content beside it and swaps it in only when done.
namespace StagedFolder {

/// Runs `fill` on the empty staging folder "<folder>.incomplete", then
/// replaces `folder` with it. When `fill` throws, the staging folder is
/// removed, `folder` stays as it was and the exception goes on. Throws
/// UserError when the finished folder cannot be moved into place.
void replace(const QString &folder, const std::function<void(const QString &staging)> &fill);

} // namespace StagedFolder
