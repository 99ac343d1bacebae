// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ApplicationWindowLoader.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Quenvo_AppPlugin)

TEST(MainWindowScreenshotTest, RendersTitledWindow)
{
    QQmlApplicationEngine engine;
    QQuickWindow *window = ApplicationWindowLoader::loadMainWindow(engine);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), QStringLiteral("Quenvo"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    const QImage shot = window->grabWindow();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), window->size() * window->devicePixelRatio());
    // The label draws dark text on a light background: the picture is not one colour.
    const QRgb corner = shot.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < shot.height() && !varied; y += 4)
        for (int x = 0; x < shot.width() && !varied; x += 4)
            varied = shot.pixel(x, y) != corner;
    EXPECT_TRUE(varied);
}

TEST(MainWindowScreenshotTest, CtrlQQuits)
{
    QQmlApplicationEngine engine;
    QQuickWindow *window = ApplicationWindowLoader::loadMainWindow(engine);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QSignalSpy quit(&engine, &QQmlApplicationEngine::quit);
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quit.count(), 1);
}
