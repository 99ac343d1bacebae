// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Hub/HubFile.h"

#include <QByteArray>
#include <QString>

#include <vector>

/// Reads a repository listing as the model hub sends it: a JSON array of
/// entries with "type", "path", "size" and, for large files, "lfs"."oid".
namespace HubListing {

/// The largest size a listing may give: every whole number up to it has an
/// exact JSON (double) form.
constexpr qint64 maxFileSize = qint64(1) << 53;

/// The sum of the sizes of `files`. Throws HubError naming `what` when it
/// would pass what a file size can hold.
qint64 totalSize(const std::vector<HubFile> &files, const QString &what);

/// Whether every "/"-separated part of `path` is a safe file name.
bool isSafeRelativePath(const QString &path);

/// The files of `body`, folders left out. Throws HubError naming `what` when
/// the answer is no JSON array, a path is not a safe relative path, or a
/// file's size is missing or not a whole number from 0 to maxFileSize, or a
/// file has an "lfs" entry whose "oid" is not a SHA-256 (64 hex digits).
std::vector<HubFile> parse(const QByteArray &body, const QString &what);

} // namespace HubListing
