// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/OpenboxShortcuts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Frees Alt+Space by writing the system openbox configuration, minus that one binding, as the
// user's rc.xml and making openbox reload. restore() deletes the user file and reloads again, but
// only if there was a file to delete.
QString userConfig() { return QDir::homePath() + u"/.config/openbox/rc.xml"_s; }

void reconfigure() { QProcess::execute(u"openbox"_s, {u"--reconfigure"_s}); }

} // namespace

namespace OpenboxShortcuts {

void freeAltSpace()
{
    QFile system(u"/etc/xdg/openbox/rc.xml"_s);
    if (!system.open(QIODevice::ReadOnly))
        return;
    QByteArray rc = system.readAll();
    const qsizetype at = rc.indexOf(R"(<keybind key="A-space">)");
    if (at < 0)
        return;
    const QByteArray end = "</keybind>";
    // The length spans both tags: an opening tag at 100 and a 10-byte closing tag at 250 remove
    // 250 + 10 - 100 = 160 bytes.
    rc.remove(at, rc.indexOf(end, at) + end.size() - at);
    QDir().mkpath(QFileInfo(userConfig()).path());
    QFile user(userConfig());
    if (user.open(QIODevice::WriteOnly) && user.write(rc) == rc.size()) {
        // Closing flushes the file, so openbox rereads the complete text.
        user.close();
        reconfigure();
        QTest::qWait(300);
    }
}

void restore()
{
    if (QFile::remove(userConfig()))
        reconfigure();
}

} // namespace OpenboxShortcuts
