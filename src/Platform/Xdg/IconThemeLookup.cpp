// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Xdg/IconThemeLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Resolves an icon name to an image file by testing paths on disk, without reading a theme's index
// file. find() settles absolute paths directly, then goes through the chosen theme and hicolor
// with findInTheme(), and last through the flat pixmap folders; the first existing file ends the
// search. The folders and the theme are fixed at construction, so a later theme change is not
// noticed.
QStringList dataDirsBelow(const QString &child)
{
    QStringList dirs;
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dirs << dir + u'/' + child;
    return dirs;
}

QString existing(const QString &stem, std::initializer_list<const char *> extensions)
{
    // The order of the extensions is the preference: with the lists used below, a PNG beats an SVG
    // of the same stem.
    for (const char *extension : extensions)
        if (const QString path = stem + QLatin1StringView(extension); QFileInfo(path).isFile())
            return path;
    return {};
}

} // namespace

IconThemeLookup::IconThemeLookup(QStringList baseDirs, QStringList pixmapDirs, QString theme)
    : m_baseDirs(std::move(baseDirs))
    , m_pixmapDirs(std::move(pixmapDirs))
    , m_theme(std::move(theme))
{
    // An empty list stands for the defaults, so it cannot be used to search no folders at all.
    if (m_baseDirs.isEmpty())
        m_baseDirs = QStringList{QDir::homePath() + u"/.icons"_s} + dataDirsBelow(u"icons"_s);
    if (m_pixmapDirs.isEmpty())
        m_pixmapDirs = dataDirsBelow(u"pixmaps"_s);
    if (m_theme.isEmpty())
        m_theme = QIcon::themeName();
}

QString IconThemeLookup::find(const QString &icon, int preferredSize) const
{
    // A name with a slash would leave the icon folders: only absolute paths may.
    if (icon.isEmpty() || (icon.contains(u'/') && !QDir::isAbsolutePath(icon)))
        return {};
    if (QDir::isAbsolutePath(icon))
        return QFileInfo(icon).isFile() ? icon : QString();
    QStringList themes{m_theme, u"hicolor"_s};
    // The theme name may still be empty, which would make the base folder itself the theme's root.
    // Dropping duplicates avoids searching hicolor twice.
    themes.removeAll(QString());
    themes.removeDuplicates();
    for (const QString &theme : std::as_const(themes))
        if (const QString path = findInTheme(theme, icon, preferredSize); !path.isEmpty())
            return path;
    for (const QString &dir : m_pixmapDirs)
        if (const QString path = existing(dir + u'/' + icon, {".png", ".svg", ".xpm"}); !path.isEmpty())
            return path;
    return {};
}

QString IconThemeLookup::findInTheme(const QString &theme, const QString &icon, int preferredSize) const
{
    // A preferred size of 48 gives 48x48, scalable, 64x64, 128x128 and so on; a preferred 64 is
    // left out of the second round.
    QStringList sizes{u"%1x%1"_s.arg(preferredSize), u"scalable"_s};
    for (const int size : {64, 128, 256, 96, 32, 24, 22, 16, 512})
        if (size != preferredSize)
            sizes << u"%1x%1"_s.arg(size);
    // The base folder outranks the size: a 16x16 icon in an earlier base is returned before an
    // exact match in a later one.
    for (const QString &base : m_baseDirs) {
        const QString root = base + u'/' + theme;
        if (!QFileInfo(root).isDir())
            continue;
        for (const QString &size : std::as_const(sizes))
            if (const QString path = existing(root + u'/' + size + u"/apps/"_s + icon, {".png", ".svg", ".svgz"});
                !path.isEmpty())
                return path;
    }
    return {};
}
