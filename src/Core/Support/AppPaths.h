// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Where Quenvo keeps its files, following the XDG base-directory rules.
///
/// "Application Support" of the stored layout is $XDG_DATA_HOME (default
/// ~/.local/share); caches live under $XDG_CACHE_HOME (default ~/.cache).
/// Nothing here creates a folder; callers create what they write into.
namespace AppPaths {

/// $XDG_DATA_HOME, or ~/.local/share when unset or not absolute.
QString dataHome();

/// $XDG_CACHE_HOME, or ~/.cache when unset or not absolute.
QString cacheHome();

/// $XDG_CONFIG_HOME, or ~/.config when unset or not absolute.
QString configHome();

/// The application's own data folder: dataHome()/Quenvo.
QString appDataFolder();

/// True when `name` is one plain path component: not empty, not "." or "..",
/// and without a slash or a NUL. Names that come from outside (database rows,
/// hub listings, imports) pass this before they are joined to a folder.
bool isSafeFileName(const QString &name);

} // namespace AppPaths
