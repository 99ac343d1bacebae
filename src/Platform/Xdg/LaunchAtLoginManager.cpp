// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Xdg/LaunchAtLoginManager.h"

#include "Core/Logging/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Switches the start at login on and off by writing or deleting one XDG autostart file, which is
// read afresh for each answer instead of being cached. setEnabled() gets the full text from
// desktopEntry(), which refuses an unusable path and has execArgument() quote the rest, then
// replaces the file only when its content differs. Failures go through failure(), which logs the
// reason and returns it together with the state still found on disk.
bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// One argument of an Exec key: quoted when it holds a reserved character,
// with the characters that stay special inside quotes escaped.
QString execArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    const bool needsQuotes = argument.isEmpty()
        || std::any_of(argument.cbegin(), argument.cend(), [](QChar c) { return reserved.contains(c); });
    QString quoted = argument;
    // A lone % starts a field code in Exec, so it is doubled even in an argument that needs no
    // quotes: /opt/50%/app becomes /opt/50%%/app.
    quoted.replace(u'%', QStringLiteral("%%"));
    if (!needsQuotes)
        return quoted;
    QString escaped;
    for (QChar c : std::as_const(quoted)) {
        // First of two passes: a $ becomes \$ here and \\$ after the replacement below, and a
        // backslash in the path ends up as four.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    // The value of Exec is itself a string value, whose backslashes are escaped once more.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + escaped + u'"';
}

LaunchAtLoginManager::Result failure(bool enabled, const QString &action, const QString &reason)
{
    Log::app().error(QStringLiteral("Launch-at-login ") + action + QStringLiteral(" failed: ") + reason);
    return {enabled, QStringLiteral("Couldn't change the start at login: ") + reason};
}

} // namespace

QString LaunchAtLoginManager::autostartPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/quenvo.desktop");
}

QString LaunchAtLoginManager::desktopEntry(const QString &executable)
{
    // A line break in the path would end the Exec line and turn the rest into lines of their own.
    // The empty result is what setEnabled() tests for.
    if (executable.isEmpty() || hasControlCharacter(executable))
        return {};
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Quenvo\n"
                          "Comment=Private on-device dictation\n"
                          "Exec=%1\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execArgument(executable));
}

bool LaunchAtLoginManager::isEnabled()
{
    const QString path = autostartPath();
    if (!QFileInfo(path).isFile())
        return false;
    QSettings entry(path, QSettings::IniFormat);
    // A missing Hidden key gives an invalid value, which reads as false, so an entry without the
    // key counts as enabled.
    return !entry.value(QStringLiteral("Desktop Entry/Hidden")).toBool();
}

LaunchAtLoginManager::Result LaunchAtLoginManager::setEnabled(bool enabled, const QString &executable)
{
    const QString path = autostartPath();
    if (!enabled) {
        if (!QFileInfo::exists(path))
            return {false, {}};
        QFile file(path);
        if (!file.remove())
            return failure(isEnabled(), QStringLiteral("unregister"), file.errorString());
        return {false, {}};
    }
    const QString content = desktopEntry(executable.isEmpty() ? QCoreApplication::applicationFilePath() : executable);
    if (content.isEmpty())
        return failure(isEnabled(), QStringLiteral("register"), QStringLiteral("the program's path can't be written into an autostart entry"));
    // The whole text is compared, so an entry that is hidden or names another program path is
    // rewritten. A file that can't be opened takes the writing path too.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && QString::fromUtf8(existing.readAll()) == content)
        return {true, {}};
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failure(isEnabled(), QStringLiteral("register"), QStringLiteral("can't create ") + QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write
    // leaves the previous entry as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0 || !file.commit())
        return failure(isEnabled(), QStringLiteral("register"), file.errorString());
    return {true, {}};
}
