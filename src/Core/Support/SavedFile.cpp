// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Support/SavedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <climits>
#include <unistd.h>

namespace {

// The texts of this file; a class, so that lupdate finds their context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SavedFile)
};

// The longest file name the folder of `path` takes, in bytes.
qsizetype maxNameBytes(const QString &path)
{
    const long max = ::pathconf(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), _PC_NAME_MAX);
    return max > 0 ? qsizetype(max) : NAME_MAX;
}

} // namespace

QString SavedFile::problem(const QString &path)
{
    const QFileInfo file(path);
    if (QFile::encodeName(file.fileName()).size() > maxNameBytes(path)
        || QFile::encodeName(file.absoluteFilePath()).size() >= PATH_MAX)
        return Texts::tr("The file name is too long. Choose a shorter one.");
    // Saving follows a link: the file would land wherever it points.
    if (file.isSymLink())
        return Texts::tr("“%1” is a link to “%2”. Choose another name.").arg(file.fileName(), file.symLinkTarget());
    return {};
}

std::optional<QString> SavedFile::write(const QUrl &file, const QByteArray &bytes)
{
    if (!file.isLocalFile())
        return Texts::tr("Not a file on this computer.");
    const QString path = file.toLocalFile();
    if (const QString refused = problem(path); !refused.isEmpty())
        return refused;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return out.errorString();
    return std::nullopt;
}
