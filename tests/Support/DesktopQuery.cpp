// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/DesktopQuery.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace DesktopQuery {

// Runs a command-line tool and hands back its trimmed output, blocking the caller for up to five
// seconds; a failed start or a time-out gives an empty string.
QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString activeWindowName() { return output(u"xdotool"_s, {u"getactivewindow"_s, u"getwindowname"_s}); }

} // namespace DesktopQuery
