// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ApplicationWindowLoader.h"

#include "App/FeaturePlugins.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace ApplicationWindowLoader {

// Loads the main QML synchronously from the built-in resources and returns its first root object
// as a window.
QQuickWindow *loadMainWindow(QQmlApplicationEngine &engine, bool visible)
{
    // Initial properties apply while the root object is created, so a hidden start never flashes
    // the window.
    engine.setInitialProperties({{QStringLiteral("visible"), visible}});
    engine.load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Quenvo/App/Main.qml")));
    // Cleared so that a later load on this engine does not inherit `visible`.
    engine.setInitialProperties({});
    const auto roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}

} // namespace ApplicationWindowLoader
