// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenPicture.h"

#include "DesignSystem/ThemeTint.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace ScreenPicture {
namespace {

// Grabs a rectangle of the primary screen as an image and measures colours in it pixel by pixel.
// Grabs are converted to Format_RGB32, so two of them can be compared directly and no pixel
// carries transparency. grabStill takes screen coordinates, while the measuring functions take
// coordinates within the picture. No state is kept between calls; commonColour can supply the
// background that strongestContrast asks for.
QImage grab(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool near(const QColor &a, const QColor &b)
{
    // The limit is on the sum of the three channel differences: 20 in each channel still matches,
    // 61 in one channel alone does not.
    constexpr int tolerance = 60;
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

QImage grabStill(const QRect &area, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QImage last = grab(area);
    for (;;) {
        // The wait comes before the comparison, so even a zero timeout gives one wait and a second
        // grab. It also runs the event loop, which lets this process's own windows repaint.
        QTest::qWait(80);
        QImage next = grab(area);
        if (next == last || deadline.hasExpired())
            return next;
        last = std::move(next);
    }
}

QString save(const QImage &picture, const QString &folder, const QString &name)
{
    QString root = qEnvironmentVariable("QUENVO_SCREENSHOT_DIR");
    if (root.isEmpty())
        root = QDir::tempPath() + QStringLiteral("/quenvo-screenshots");
    const QString dir = root + QStringLiteral("/RunningApp/") + folder;
    QDir().mkpath(dir);
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    return picture.save(path) ? path : QString();
}

QColor commonColour(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & picture.rect();
    // Every second pixel each way: plenty for a background.
    for (int y = inside.top(); y <= inside.bottom(); y += 2)
        for (int x = inside.left(); x <= inside.right(); x += 2)
            ++counts[picture.pixel(x, y) & 0xFFFFFF];
    // When `area` lies outside the picture nothing is counted and black is returned.
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best | 0xFF000000u);
}

double strongestContrast(const QImage &picture, const QRect &area, const QColor &background)
{
    // Also the result when no pixel of `area` lies inside the picture.
    double strongest = 1;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, ThemeTint::contrastRatio(picture.pixelColor(x, y), background));
    return strongest;
}

double ringCoverage(const QImage &picture, const QRect &control, const QColor &ring, int distance)
{
    // A control 100 pixels wide with its left at 0 is probed from x = 20 to 79, at both top and
    // bottom.
    const int insetX = control.width() / 5, insetY = control.height() / 5;
    int points = 0, hits = 0;
    // Along each side, the ring's colour within a few pixels of `distance`:
    // a control at a fractional position gets a softened, shifted stroke,
    // and its accessible rectangle is rounded.
    auto probe = [&](QPoint from, QPoint outwards) {
        ++points;
        // A distance of 3 searches 1 to 6 pixels outside the edge.
        for (int step = distance - 2; step <= distance + 3; ++step) {
            const QPoint at = from + outwards * step;
            if (picture.rect().contains(at) && near(picture.pixelColor(at), ring)) {
                ++hits;
                // Stopping at the first match gives a point at most one hit, which keeps the share
                // within 1.
                return;
            }
        }
    };
    for (int x = control.left() + insetX; x <= control.right() - insetX; ++x) {
        probe({x, control.top()}, {0, -1});
        probe({x, control.bottom()}, {0, 1});
    }
    for (int y = control.top() + insetY; y <= control.bottom() - insetY; ++y) {
        probe({control.left(), y}, {-1, 0});
        probe({control.right(), y}, {1, 0});
    }
    return points ? double(hits) / points : 0;
}

} // namespace ScreenPicture
