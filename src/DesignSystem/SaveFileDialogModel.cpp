// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/SaveFileDialogModel.h"

#include "Core/Support/SavedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The nearest folder at or above `path` that exists; empty when none does.
QString existingFolderAtOrAbove(QString path)
{
    // Climbs one level at a time: for /a/b/c with only /a present, it tries c, then b, and returns
    // /a.
    while (!path.isEmpty()) {
        if (QFileInfo(path).isDir())
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        const QString parent = QFileInfo(path).absolutePath();
        // A root is its own parent, so without this a missing root would loop forever.
        if (parent == path)
            break;
        path = parent;
    }
    return {};
}

} // namespace

SaveFileDialogModel::SaveFileDialogModel(QObject *parent)
    : QObject(parent)
{
    // Fills the entries, so the model can be shown before propose() is called.
    setFolder(QDir::homePath());
}

void SaveFileDialogModel::propose(const QUrl &file, const QString &filter, const QUrl &fallbackFolder)
{
    // The suffix must be set before setFolder() runs, because it selects the files listed.
    if (filter != m_filter) {
        m_filter = filter;
        m_suffix = suffixOf(filter);
        Q_EMIT filterChanged();
    }
    const QFileInfo proposed(file.toLocalFile());
    QString folder;
    // A URL that isn't local has no usable path, so both its folder and its name are passed over.
    if (file.isLocalFile())
        folder = existingFolderAtOrAbove(proposed.absolutePath());
    if (folder.isEmpty() && fallbackFolder.isLocalFile())
        folder = existingFolderAtOrAbove(fallbackFolder.toLocalFile());
    setFolder(folder.isEmpty() ? QDir::homePath() : folder);
    setFileName(file.isLocalFile() ? proposed.fileName() : QString());
}

void SaveFileDialogModel::enter(const QString &name)
{
    const QString path = QDir(m_folder).filePath(name);
    // Names with a slash, or that are no folder here, are ignored; cleanPath() keeps m_folder free
    // of parts such as "..".
    if (!name.contains(u'/') && QFileInfo(path).isDir())
        setFolder(QDir::cleanPath(path));
}

void SaveFileDialogModel::goUp()
{
    if (canGoUp())
        setFolder(QFileInfo(m_folder).absolutePath());
}

void SaveFileDialogModel::refresh()
{
    // setFolder() doesn't skip an equal path, so this lists the folder anew.
    setFolder(m_folder);
}

QUrl SaveFileDialogModel::folder() const
{
    return QUrl::fromLocalFile(m_folder);
}

QString SaveFileDialogModel::folderPath() const
{
    return QDir::toNativeSeparators(m_folder);
}

bool SaveFileDialogModel::canGoUp() const
{
    return !QDir(m_folder).isRoot();
}

void SaveFileDialogModel::setFileName(const QString &name)
{
    if (name == m_fileName)
        return;
    m_fileName = name;
    Q_EMIT fileNameChanged();
    // The target, the problem and the replace question all derive from the name, so they are
    // announced with it.
    Q_EMIT targetChanged();
}

QString SaveFileDialogModel::savedName() const
{
    // " notes " with suffix "md" becomes "notes.md"; a blank name stays empty instead of becoming
    // ".md".
    const QString name = m_fileName.trimmed();
    return name.isEmpty() ? QString() : withSuffix(name, m_suffix);
}

QUrl SaveFileDialogModel::target() const
{
    const QString name = savedName();
    // problem() is empty for an empty name too, so the name needs its own test. problem() must not
    // call target() in turn, or the two would recurse.
    if (name.isEmpty() || !problem().isEmpty())
        return {};
    return QUrl::fromLocalFile(QDir(m_folder).filePath(name));
}

QString SaveFileDialogModel::problem() const
{
    const QString name = savedName();
    if (name.isEmpty())
        return {};
    // Tested before the path is built, since a slash would make the name point into another
    // folder. The first reason found is the one shown.
    if (name.contains(u'/'))
        return tr("A file name can't contain “/”.");
    const QFileInfo target(QDir(m_folder).filePath(name));
    if (const QString refused = SavedFile::problem(target.filePath()); !refused.isEmpty())
        return refused;
    if (target.isDir())
        return tr("A folder with this name is already here.");
    if (!QFileInfo(m_folder).isWritable())
        return tr("You can't save files in this folder.");
    return {};
}

bool SaveFileDialogModel::replaces() const
{
    // Looks at the disk on each call, and an empty target counts as replacing nothing.
    const QUrl file = target();
    return !file.isEmpty() && QFileInfo::exists(file.toLocalFile());
}

QString SaveFileDialogModel::replaceQuestion() const
{
    return replaces() ? tr("“%1” already exists. Do you want to replace it?").arg(savedName()) : QString();
}

QString SaveFileDialogModel::suffixOf(const QString &filter)
{
    // Matches only parentheses around one pattern: "Markdown (*.md)" gives "md" and "(*.tar.gz)"
    // gives "tar.gz", while "(*.png *.jpg)" and "(*)" give nothing.
    static const QRegularExpression single(uR"(\(\s*\*\.([^\s*()]+)\s*\))"_s);
    const QRegularExpressionMatch match = single.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString SaveFileDialogModel::withSuffix(const QString &name, const QString &suffix)
{
    // The dot is part of the test: for "md", "a.MD" stays, "readmd" becomes "readmd.md" and
    // "a.txt" becomes "a.txt.md".
    if (suffix.isEmpty() || name.endsWith(u'.' + suffix, Qt::CaseInsensitive))
        return name;
    return name + u'.' + suffix;
}

void SaveFileDialogModel::setFolder(const QString &path)
{
    m_folder = path;
    QVariantList entries;
    const QDir dir(m_folder);
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
    for (const QString &name : dir.entryList(QDir::AllDirs | QDir::NoDotAndDotDot, order))
        entries.append(QVariantMap{{u"name"_s, name}, {u"isFolder"_s, true},
                                   {u"accessibleName"_s, tr("%1, folder").arg(name)}});
    // An empty pattern list lets every file through, so a filter without a single suffix hides
    // none.
    const QStringList patterns = m_suffix.isEmpty() ? QStringList() : QStringList{u"*."_s + m_suffix};
    for (const QString &name : dir.entryList(patterns, QDir::Files, order))
        entries.append(QVariantMap{{u"name"_s, name}, {u"isFolder"_s, false}, {u"accessibleName"_s, name}});
    // Stored before the signals, so that listeners read the new folder and its entries together.
    m_entries = entries;
    Q_EMIT folderChanged();
    // The same name in another folder is another file, so the target changes as well.
    Q_EMIT targetChanged();
}
