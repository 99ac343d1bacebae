// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every component in each theme, light and dark, and keeps the
// pictures in the build tree (gallery/<theme>-<appearance>.png) for a person
// to look at. The checks only make sure each picture is the one asked for.
#include "QuickFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QTest>

#include <iostream>

namespace {

// Loads one gallery page, then goes through each theme in light and dark, grabbing a frame, saving
// it and sampling two of its pixels. The helpers turn a point inside an item into an image pixel
// and compare colours loosely. The theme and the appearance must be set before the frame is
// grabbed, since the expected colours are read from the current theme afterwards.
QColor pixelAt(const QImage &image, const QQuickItem *item, QPointF local)
{
    // At a device pixel ratio of 2, scene point (10, 5) is image pixel (20, 10).
    const QPointF p = item->mapToScene(local) * image.devicePixelRatio();
    return image.pixelColor(p.toPoint());
}

// Allows a difference of 3 per channel and ignores alpha: 100 matches 103 but not 104.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3
           && std::abs(a.blue() - b.blue()) <= 3;
}

} // namespace

using GalleryTest = QuickFixture;

TEST_F(GalleryTest, RendersEveryComponentInEveryThemeLightAndDark)
{
    // The page is loaded without show(), so child() finds its items through the view's root
    // object.
    view->setSource(QUrl(QStringLiteral("qrc:/DesignSystemTests/Gallery.qml")));
    ASSERT_EQ(view->status(), QQuickView::Ready) << view->errors().value(0).toString().toStdString();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QQuickItem *primary = child("primary");
    ASSERT_NE(primary, nullptr);

    const QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/gallery"));
    ASSERT_TRUE(out.mkpath(QStringLiteral(".")));
    for (AppTheme each : allCases<AppTheme>()) {
        for (bool dark : {false, true}) {
            // The theme choice lives in a shared object that outlasts this test; the fixture's
            // TearDown sets it back to violet.
            ThemeCurrent::shared().setTheme(each);
            theme.setAppearance(dark ? AppearancePreference::dark : AppearancePreference::light);
            const QString name = rawValue(each) + (dark ? QStringLiteral("-dark") : QStringLiteral("-light"));
            SCOPED_TRACE(name.toStdString());
            const QImage shot = render();
            ASSERT_FALSE(shot.isNull());
            ASSERT_TRUE(shot.save(out.filePath(name + QStringLiteral(".png"))));
            EXPECT_TRUE(near(shot.pixelColor(2, 2), theme.current().bg)) << "page background";
            // Samples 4 pixels in from the left edge, within the button's side padding, so the
            // label cannot cover the point.
            EXPECT_TRUE(near(pixelAt(shot, primary, {4, primary->height() / 2}), theme.current().accent))
                << "primary button fill";
        }
    }
    std::cout << "Gallery pictures: " << out.absolutePath().toStdString() << std::endl;
}
