// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Hub/HubListing.h"

#include "Core/Support/AppPaths.h"
#include "Platform/Hub/HubError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Turns the hub's JSON listing into HubFile records and refuses it as a whole at the first file
// entry that can't be trusted for a later check. parse() takes each file entry through the path
// check, sizeOf() and, where an "lfs" key exists, checksumOf(). The path check is also offered to
// other callers, and totalSize() adds up the sizes of a parsed list.
QString listingError(const QString &what, const QString &reason)
{
    return u"Couldn't download %1: %2."_s.arg(what, reason);
}

// Every downloaded file is checked against its listed size, so a size that
// is absent or no exact whole number is refused rather than left unchecked.
qint64 sizeOf(const QJsonObject &entry, const QString &path, const QString &what)
{
    const QJsonValue value = entry.value("size"_L1);
    // A missing or non-numeric size becomes -1 and fails the range check.
    const double size = value.toDouble(-1);
    if (!value.isDouble() || !(size >= 0 && size <= double(HubListing::maxFileSize)) || std::floor(size) != size)
        throw HubError(listingError(what, u"the model hub gave no valid size for \"%1\""_s.arg(path)));
    return qint64(size);
}

// A checksum that is there must be one: a file whose checksum cannot be
// read would otherwise be accepted by its size alone.
QString checksumOf(const QJsonObject &entry, const QString &path, const QString &what)
{
    static const QRegularExpression sha256(u"^[0-9a-f]{64}$"_s);
    // A missing "lfs" object or "oid" gives an empty string, which the pattern refuses.
    const QString oid = entry.value("lfs"_L1).toObject().value("oid"_L1).toString().toLower();
    if (!sha256.match(oid).hasMatch())
        throw HubError(listingError(what, u"the model hub gave no valid checksum for \"%1\""_s.arg(path)));
    return oid;
}

} // namespace

qint64 HubListing::totalSize(const std::vector<HubFile> &files, const QString &what)
{
    qint64 total = 0;
    for (const HubFile &file : files) {
        // Compares with the room left, because the sum itself could overflow. After 1023 files of
        // 2^53 bytes the room is 2^53 - 1, so one more such file throws.
        if (file.size > std::numeric_limits<qint64>::max() - total)
            throw HubError(listingError(what, u"the model hub lists more bytes than can be stored"_s));
        total += file.size;
    }
    return total;
}

bool HubListing::isSafeRelativePath(const QString &path)
{
    // Empty parts are kept, so "/a" and "a//b" each hand an empty name to the check.
    const QStringList parts = path.split(u'/');
    return std::all_of(parts.begin(), parts.end(), [](const QString &p) { return AppPaths::isSafeFileName(p); });
}

std::vector<HubFile> HubListing::parse(const QByteArray &body, const QString &what)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    // Text that is no JSON gives a null document, which is refused here like an object.
    if (!doc.isArray())
        throw HubError(listingError(what, u"the model hub sent an unreadable answer"_s));
    std::vector<HubFile> files;
    for (const QJsonValue &value : doc.array()) {
        const QJsonObject entry = value.toObject();
        if (entry.value("type"_L1).toString() != "file"_L1)
            continue;
        HubFile file;
        file.path = entry.value("path"_L1).toString();
        if (!HubListing::isSafeRelativePath(file.path))
            throw HubError(listingError(what, u"\"%1\" is not a valid name"_s.arg(file.path)));
        file.size = sizeOf(entry, file.path, what);
        // Tests for the key, not its value, so an "lfs" of null still needs a checksum and throws.
        if (entry.contains("lfs"_L1))
            file.sha256 = checksumOf(entry, file.path, what);
        files.push_back(std::move(file));
    }
    return files;
}
