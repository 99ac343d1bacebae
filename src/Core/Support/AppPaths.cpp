// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Support/AppPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Finds the XDG base folders and checks single file names; the environment is read again at each
// call, so nothing is cached here.
QString xdgFolder(const char *variable, const QString &fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    // A relative value counts as unset, as the XDG rules ask: XDG_CACHE_HOME=tmp still gives
    // ~/.cache.
    if (!value.isEmpty() && QFileInfo(value).isAbsolute())
        return QDir::cleanPath(value);
    return QDir::homePath() + QLatin1Char('/') + fallbackBelowHome;
}

} // namespace

namespace AppPaths {

QString dataHome() { return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")); }
QString cacheHome() { return xdgFolder("XDG_CACHE_HOME", QStringLiteral(".cache")); }
QString configHome() { return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")); }
QString appDataFolder() { return dataHome() + QStringLiteral("/Quenvo"); }

bool isSafeFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // A slash would lead into another folder, and a NUL would cut the name short in C file calls.
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

} // namespace AppPaths
