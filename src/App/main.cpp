// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ApplicationWindowLoader.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Quenvo_AppPlugin)

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenvo"));
    QApplication::setOrganizationName(QStringLiteral("Quenvo"));
    QApplication::setOrganizationDomain(QStringLiteral("dovrel.com"));
    QApplication::setApplicationVersion(QStringLiteral(QUENVO_VERSION));

    QQmlApplicationEngine engine;
    if (!ApplicationWindowLoader::loadMainWindow(engine))
        return 1;
    return QApplication::exec();
}
