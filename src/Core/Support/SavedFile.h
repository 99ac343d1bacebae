// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

/// A file the user names to save into (an export): written whole or not at
/// all, only at the name chosen, with the reason in words when it can't be.
namespace SavedFile {

/// What stands in the way of saving at `path` before anything is written:
/// a symbolic link there (the text names where it points; saving would
/// write outside the folder picked), or a name or path longer than the
/// file system allows. Empty when nothing does.
QString problem(const QString &path);

/// Writes `bytes` to the local `file` through a temporary file renamed over
/// it, after problem() found nothing; the reason on failure.
std::optional<QString> write(const QUrl &file, const QByteArray &bytes);

} // namespace SavedFile
