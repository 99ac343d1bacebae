// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

/// Pictures of the real screen of the headless desktop (its X server), as
/// the user sees them, kept for a person to look at, and the facts a test
/// can read from them.
namespace ScreenPicture {

/// The screen's pixels inside `rect` (screen coordinates); null on failure.
QImage grab(const QRect &rect);
/// Saves `picture` as `name`.png under the build's screenshots folder
/// (running/ within it); returns the file's path, empty on failure.
QString save(const QImage &picture, const QString &name);

/// The columns a text's ink spans in `picture`: the first and the last
/// column, within its middle rows and inside a border of `border` pixels,
/// whose colour stands out from the picture's background (its most common
/// colour there). {-1, -1} when nothing stands out.
std::pair<int, int> inkColumns(const QImage &picture, int border = 2);

} // namespace ScreenPicture
