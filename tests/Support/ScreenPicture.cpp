// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/ScreenPicture.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QScreen>

#include <cstdlib>

namespace ScreenPicture {

// Captures a rectangle of the primary screen, stores pictures as PNG files and locates the columns
// that text occupies by comparing grey levels. The functions share no state, so an image from one
// can go straight to either of the others. Failure shows only in the return value: a null image,
// an empty path or {-1, -1}.
QImage grab(const QRect &rect)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || rect.isEmpty())
        return {};
    return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
}

QString save(const QImage &picture, const QString &name)
{
    QString folder = qEnvironmentVariable("QUENVO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/quenvo-screenshots");
    const QString path = folder + QStringLiteral("/running/") + name + QStringLiteral(".png");
    // Dropping the last path section leaves the folder, so a name such as "a/b" also gets its own
    // running/a folder before the save.
    QDir().mkpath(path.section(u'/', 0, -2));
    return picture.save(path) ? path : QString();
}

std::pair<int, int> inkColumns(const QImage &picture, int border)
{
    const int top = picture.height() / 4, bottom = picture.height() * 3 / 4;
    QHash<QRgb, int> counts;
    for (int y = top; y < bottom; ++y)
        for (int x = border; x < picture.width() - border; ++x)
            ++counts[picture.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(background, most) = std::pair(it.key(), it.value());
    const auto standsOut = [&](QRgb colour) {
        // The difference must exceed 60 grey levels: against a background of 255, grey 195 still
        // counts as background and 194 as ink.
        return std::abs(qGray(colour) - qGray(background)) > 60;
    };
    int first = -1, last = -1;
    for (int x = border; x < picture.width() - border; ++x)
        for (int y = top; y < bottom; ++y)
            if (standsOut(picture.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                // One such pixel settles the column. As x only grows, `last` ends up as the
                // rightmost match.
                break;
            }
    return {first, last};
}

} // namespace ScreenPicture
