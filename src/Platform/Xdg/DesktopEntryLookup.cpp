// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopEntryLookup.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Maps a window's WM_CLASS strings to a desktop entry in two stages: first the strings are tried
// as file names in the application folders, then they are looked up in a hash built from the
// StartupWMClass keys. The first stage goes to the disk on every call, while the hash is kept
// between calls and rebuilt by find() once it is older than the interval below. Both stages take
// the display name through nameFrom(), which rests on the small line parser valueOf().
constexpr qint64 reindexAfterMs = 30'000; // new applications appear without a restart
constexpr qint64 maxEntryBytes = 256 * 1024;

QByteArray readEntry(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A longer file is cut here, so keys beyond the limit read as absent.
    return file.read(maxEntryBytes);
}

// The value of `key` in the [Desktop Entry] group, empty when absent.
QString valueOf(const QByteArray &contents, const QString &key)
{
    bool inMainGroup = false;
    for (const QByteArray &raw : contents.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // Other groups, such as desktop actions, have Name and Icon keys of their own; tracking
        // the group keeps those from being taken for the application's.
        if (line.startsWith(u'[')) {
            inMainGroup = line == "[Desktop Entry]"_L1;
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // Splitting at the first '=' keeps later ones in the value: "Icon=a=b" gives "a=b". A line
        // without '=' (-1) or with nothing before it (0) is passed over.
        if (eq > 0 && QStringView(line).left(eq).trimmed() == key)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

} // namespace

DesktopEntryLookup::DesktopEntryLookup(QStringList dirs)
    : m_dirs(dirs.isEmpty() ? QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)
                            : std::move(dirs))
{
}

DesktopEntryLookup::Entry DesktopEntryLookup::find(const QString &wmInstance, const QString &wmClass)
{
    for (const QString &candidate : {wmInstance, wmClass, wmInstance.toLower(), wmClass.toLower()}) {
        // pathFor() joins the candidate to a folder, so a slash would make it a path elsewhere
        // instead of an id.
        if (candidate.isEmpty() || candidate.contains(u'/'))
            continue;
        if (Entry entry = byId(candidate); !entry.id.isEmpty())
            return entry;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A negative time means the index was never built. A newly installed class can be missed for a
    // while: at 30,000 ms the old index still serves, at 30,001 it is rebuilt.
    if (m_indexedAtMs < 0 || now - m_indexedAtMs > reindexAfterMs)
        indexStartupClasses();
    // The class goes before the instance here, the reverse of the id search above.
    for (const QString &name : {wmClass, wmInstance}) {
        if (!name.isEmpty() && m_byStartupClass.contains(name.toLower()))
            return m_byStartupClass.value(name.toLower());
    }
    return {};
}

DesktopEntryLookup::Entry DesktopEntryLookup::byId(const QString &id)
{
    const QString path = pathFor(id);
    if (path.isEmpty())
        return {};
    const QByteArray contents = readEntry(path);
    // The id is filled in whenever the file exists, even if no name could be read, which is why
    // find() tests the id.
    return {id, nameFrom(contents, QLocale().name()), valueOf(contents, u"Icon"_s)};
}

QString DesktopEntryLookup::nameFrom(const QByteArray &contents, const QString &localeName)
{
    // "de_DE" yields the keys Name[de_DE], Name[de] and Name, in that order.
    const QString language = localeName.section(u'_', 0, 0);
    const QString keys[] = {u"Name["_s + localeName + u']', u"Name["_s + language + u']', u"Name"_s};
    for (const QString &key : keys) {
        if (const QString value = valueOf(contents, key); !value.isEmpty())
            return value;
    }
    return {};
}

QString DesktopEntryLookup::pathFor(const QString &id) const
{
    for (const QString &dir : m_dirs) {
        const QString path = dir + u'/' + id + ".desktop"_L1;
        if (QFile::exists(path))
            return path;
    }
    return {};
}

void DesktopEntryLookup::indexStartupClasses()
{
    m_byStartupClass.clear();
    // Set even if the scan finds nothing, so an empty index also waits out the interval instead of
    // being rescanned on each miss.
    m_indexedAtMs = QDateTime::currentMSecsSinceEpoch();
    // Later folders are less important: the first entry for a class wins.
    for (const QString &dir : m_dirs) {
        QDirIterator it(dir, {u"*.desktop"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QByteArray contents = readEntry(path);
            const QString startupClass = valueOf(contents, u"StartupWMClass"_s).toLower();
            if (startupClass.isEmpty() || m_byStartupClass.contains(startupClass))
                continue;
            // Below "/usr/share/applications", the file "kde/foo.desktop" becomes "kde/foo" and
            // then the id "kde-foo".
            QString id = path.mid(dir.size() + 1);
            id.chop(int(qstrlen(".desktop")));
            id.replace(u'/', u'-');
            m_byStartupClass.insert(startupClass,
                                    {id, nameFrom(contents, QLocale().name()), valueOf(contents, u"Icon"_s)});
        }
    }
}
