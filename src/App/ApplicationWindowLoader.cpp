// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ApplicationWindowLoader.h"

#include "App/FeaturePlugins.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace ApplicationWindowLoader {

QQuickWindow *loadMainWindow(QQmlApplicationEngine &engine)
{
    engine.load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Quenvo/App/Main.qml")));
    const auto roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
}

} // namespace ApplicationWindowLoader
