// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Support/DiskSpace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

namespace {

// Measures the room where a path will live, even before it exists: existingFolder() climbs to the
// nearest parent that does, available() asks the file system there, and shortfall() words the
// result for the user.
QString existingFolder(const QString &path)
{
    QFileInfo info(path);
    // The root is its own parent, which ends the climb. For /home/a/new/x with only /home/a
    // present, it stops at /home/a.
    while (!info.exists() && info.absoluteFilePath() != info.absolutePath())
        info = QFileInfo(info.absolutePath());
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

QString size(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace

std::optional<qint64> DiskSpace::available(const QString &path)
{
    const QStorageInfo storage(existingFolder(path));
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return storage.bytesAvailable();
}

std::optional<QString> DiskSpace::shortfall(const QString &path, qint64 needed)
{
    const std::optional<qint64> free = available(path);
    // Unknown room is not reported as a shortage, and exactly `needed` free bytes are enough.
    if (!free || *free >= needed)
        return std::nullopt;
    return QCoreApplication::translate("Quenvo",
                                       "The disk is full: this needs %1 more, and only %2 are free in %3. Free some "
                                       "space, then try again.",
                                       "%1 and %2 are sizes such as 38 MB, %3 a folder")
        .arg(size(needed), size(*free), QDir::toNativeSeparators(existingFolder(path)));
}
