// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class AtSpiDriver;

/// Pictures of Quenvo's own windows, drawn by the running app in whatever
/// desktop session it runs in (compositors that let no screenshot tool
/// read the screen included), for a person to look at. Quenvo offers them
/// on its session bus when started with environment().
namespace AppPictures {

/// What Quenvo's environment needs: the folder for `session` under the
/// screenshot folder (created).
QProcessEnvironment environment(const QString &session);

/// Asks the Quenvo on `bus` to draw its visible windows, light and dark, as
/// `name`; returns the files once all are written, empty (with a test
/// failure) otherwise.
QStringList save(const QDBusConnection &bus, const QString &name, int timeoutMs = 10000);

/// Scrolls the first showing scroll bar of the app's window to its start or
/// its end (for a picture of what a long page holds further down).
void scroll(AtSpiDriver &app, bool toEnd);

} // namespace AppPictures
