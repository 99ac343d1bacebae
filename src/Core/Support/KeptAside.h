// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// A damaged file is never thrown away: it is renamed to a free, dated
/// "unreadable" name beside itself, where the user can still find it.
namespace KeptAside {

/// Renames `path` to "<path>.unreadable-<UTC date and time>" (with a number
/// added when that name is taken), and each existing "<path><suffix>" of
/// `companions` along with it; returns the new name, or empty on failure.
QString move(const QString &path, const QStringList &companions = {});

/// Copies `path` to such a name and leaves it in place; returns the copy's
/// name, or empty on failure.
QString copy(const QString &path);

} // namespace KeptAside
