// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

/// Application icons for the settings pages.
namespace AppIcons {

/// The icon file of the application with this identifier (a desktop-file
/// id), from its desktop entry and the icon theme; empty when the identifier
/// is empty, names no installed application, or its icon has no file.
/// Looked up on every call: an application installed meanwhile shows up.
QUrl lookup(const QString &bundleID);

} // namespace AppIcons
