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

/// Whether every "/"-separated part of `path` is a safe file name.
bool isSafeRelativePath(const QString &path);

/// The files of `body`, folders left out. Throws HubError naming `what` when
/// the answer is no JSON array, a path is not a safe relative path, or a
/// file's size is missing or not a whole number from 0 to maxFileSize.
std::vector<HubFile> parse(const QByteArray &body, const QString &what);

} // namespace HubListing
