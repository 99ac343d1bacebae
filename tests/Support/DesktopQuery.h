// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// Questions to the headless desktop through its command-line tools.
namespace DesktopQuery {

/// What `program` printed on its standard output, trimmed; empty when it
/// failed or took more than five seconds.
QString output(const QString &program, const QStringList &arguments);
/// The title of the window that has the keyboard focus (xdotool).
QString activeWindowName();

} // namespace DesktopQuery
