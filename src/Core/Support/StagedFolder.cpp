// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Support/StagedFolder.h"

#include "Core/Support/UserError.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace StagedFolder {

// Fills a staging folder beside the target, then swaps it in.
void replace(const QString &folder, const std::function<void(const QString &staging)> &fill)
{
    // cleanPath() drops a trailing slash, which would otherwise put the staging folder inside
    // `folder`.
    const QString staging = QDir::cleanPath(folder) + u".incomplete"_s;
    // Clears what an interrupted run left behind; creating the folder is up to `fill`.
    QDir(staging).removeRecursively();
    try {
        fill(staging);
    } catch (...) {
        QDir(staging).removeRecursively();
        throw;
    }
    // The old folder goes first because a rename does not replace a folder with content.
    QDir(folder).removeRecursively();
    if (!QDir().rename(staging, folder)) {
        QDir(staging).removeRecursively();
        throw UserError(u"Couldn't move the finished files into %1."_s.arg(folder));
    }
}

} // namespace StagedFolder
