// SPDX-License-Identifier: GPL-3.0-or-later
// Shadows and rims paint only their sides and a few middle columns, which the
// scene graph stretches: what the window shows must be what painting the
// whole item shows.
#include "DesignSystem/PaintedPicture.h"
#include "QuickFixture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using PaintedPictureTest = QuickFixture;

namespace {

// The largest difference of one colour channel between two pictures.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

TEST_F(PaintedPictureTest, TheWindowShowsWhatPaintingTheWholeItemShows)
{
    const char *cases[] = {
        "ShadowItem { cornerRadius: 14; blur: 24; offsetY: 8; color: '#80000000' }",
        "ShadowItem { cornerRadius: 6; blur: 4; offsetY: -2; color: '#c0102040' }",
        "GradientRim { cornerRadius: 14; lineWidth: 1; topColor: '#ff2040ff'; bottomColor: '#20ff0000' }",
        "GradientRim { cornerRadius: 3; lineWidth: 2.5; topColor: 'black'; bottomColor: 'black' }",
    };
    for (const char *item : cases) {
        // Wide ones are stretched; the narrowest too narrow to be.
        for (const double width : {600.0, 233.5, 40.0}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 wide").arg(QLatin1StringView(item)).arg(width).toStdString());
            QByteArray declaration(item);
            declaration.replace("{", QByteArray("{ objectName: 'picture'; width: " + QByteArray::number(width) + "; height: 140; "));
            QQuickItem *root = show("Rectangle { color: 'white'; width: " + QByteArray::number(std::ceil(width))
                                    + "; height: 140; " + declaration + " }");
            ASSERT_NE(root, nullptr);
            auto *picture = qobject_cast<PaintedPicture *>(child("picture"));
            ASSERT_NE(picture, nullptr);
            const QImage shown = render().convertToFormat(QImage::Format_RGB32);

            QImage whole(shown.size(), QImage::Format_RGB32);
            whole.fill(Qt::white);
            {
                QPainter painter(&whole);
                painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                picture->paint(&painter, picture->size());
            }
            EXPECT_LE(largestDifference(shown, whole), 2);
            delete root;
        }
    }
}
