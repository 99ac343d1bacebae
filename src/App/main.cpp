// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ApplicationWindowLoader.h"
#include "App/SingleInstance.h"

#include <QApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Quenvo_AppPlugin)

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenvo"));
    QApplication::setOrganizationName(QStringLiteral("Quenvo"));
    QApplication::setOrganizationDomain(QStringLiteral("dovrel.com"));
    QApplication::setApplicationVersion(QStringLiteral(QUENVO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("com.dovrel.quenvo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/com.dovrel.quenvo.svg")));

    SingleInstance instance;
    if (instance.forwardToRunningInstance())
        return 0;
    QQmlApplicationEngine engine;
    QQuickWindow *window = ApplicationWindowLoader::loadMainWindow(engine);
    if (!window)
        return 1;
    QObject::connect(&instance, &SingleInstance::activationRequested, window, [window] {
        window->show();
        window->raise();
        window->requestActivate();
    });
    return QApplication::exec();
}
