// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Support/KeptAside.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Sets a file aside by renaming or copying it to a name not yet taken: the plain UTC stamp first,
// then the same with -2, -3 and so on.
QString freeName(const QString &path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss"_s);
    QString aside = path + u".unreadable-"_s + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + u".unreadable-"_s + stamp + u'-' + QString::number(n);
    return aside;
}

} // namespace

QString KeptAside::move(const QString &path, const QStringList &companions)
{
    const QString aside = freeName(path);
    // The companions follow only once the main file has moved, so a failure here leaves the whole
    // set under its old names.
    if (!QFile::rename(path, aside))
        return {};
    for (const QString &suffix : companions)
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, aside + suffix);
    return aside;
}

QString KeptAside::copy(const QString &path)
{
    const QString aside = freeName(path);
    return QFile::copy(path, aside) ? aside : QString();
}
