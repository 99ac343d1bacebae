// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// Finds the image file of an application icon named by a desktop entry,
/// the way icon themes lay their folders out: the current theme, then
/// "hicolor", each in the icon folders of the XDG data folders, at the
/// preferred size first, then scalable, then any other common size; last the
/// legacy pixmaps folder. Reads only the file system.
class IconThemeLookup
{
public:
    /// Searches the `baseDirs` icon folders (by default ~/.icons and
    /// "icons" below every XDG data folder) and `pixmapDirs` (by default
    /// "pixmaps" below every XDG data folder); `theme` empty means the
    /// desktop's icon theme as Qt reports it.
    explicit IconThemeLookup(QStringList baseDirs = {}, QStringList pixmapDirs = {}, QString theme = {});

    /// The file of icon `icon` (a name, or an absolute path that is returned
    /// when the file exists); empty when none is found.
    QString find(const QString &icon, int preferredSize = 48) const;

private:
    QString findInTheme(const QString &theme, const QString &icon, int preferredSize) const;

    QStringList m_baseDirs;
    QStringList m_pixmapDirs;
    QString m_theme;
};
