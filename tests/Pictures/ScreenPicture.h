// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

/// Pictures of the running application taken from the X server's screen,
/// exactly as a person sees them, and the facts a picture can show.
namespace ScreenPicture {

/// The screen inside `area`, once it holds still (two grabs alike) or after
/// `timeoutMs`: animations and late layout settle first.
QImage grabStill(const QRect &area, int timeoutMs = 3000);

/// Saves `picture` as `name`.png under the build's screenshot folder, in
/// `folder`; returns the file's path (empty when it could not be written).
QString save(const QImage &picture, const QString &folder, const QString &name);

/// The colour that covers most of `area` (picture coordinates): a page's
/// background, whatever is drawn on it.
QColor commonColour(const QImage &picture, const QRect &area);

/// The highest contrast any pixel of `area` has with `background`.
double strongestContrast(const QImage &picture, const QRect &area, const QColor &background);

/// The share (0…1) of the points along the sides of `control` (picture
/// coordinates) that have a pixel near `ring`'s colour about `distance`
/// pixels outside. The corners are left out: the ring rounds them.
double ringCoverage(const QImage &picture, const QRect &control, const QColor &ring, int distance);

} // namespace ScreenPicture
