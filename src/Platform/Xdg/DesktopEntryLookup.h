// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/// Finds the desktop entry (".desktop" file) of a running application from
/// the WM_CLASS of its window, and reads the entry's name.
class DesktopEntryLookup
{
public:
    /// One desktop entry: its id (file name without ".desktop", sub-folders
    /// joined by '-'), its display name and its icon (a theme icon name or a
    /// file path, as the entry's Icon key gives it).
    struct Entry {
        QString id;
        QString name;
        QString icon;
    };

    /// Searches `dirs` (the application folders, most important first);
    /// by default the XDG application folders.
    explicit DesktopEntryLookup(QStringList dirs = {});

    /// The entry whose id equals the WM_CLASS instance or class (exactly, then
    /// in lower case), else the first whose StartupWMClass names either of them.
    /// Empty id when none matches.
    Entry find(const QString &wmInstance, const QString &wmClass);

    /// The entry with this id, with its name and icon; empty when there is no such file.
    Entry byId(const QString &id);

    /// The name in a desktop file's text: Name[locale], Name[language], else Name.
    static QString nameFrom(const QByteArray &contents, const QString &localeName);

private:
    QString pathFor(const QString &id) const;
    void indexStartupClasses();

    QStringList m_dirs;
    QHash<QString, Entry> m_byStartupClass; // keyed by StartupWMClass in lower case
    qint64 m_indexedAtMs = -1;
};
