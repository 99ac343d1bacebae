// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/AppDelegate.h"
#include "App/QuenvoApp.h"
#include "App/RenderingBackend.h"
#include "Core/Lifecycle/Relaunch.h"
#include "Platform/Desktop/DesktopLayer.h"

#include <QApplication>
#include <QIcon>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Quenvo_AppPlugin)

int main(int argc, char *argv[])
{
    // The desktop layer is chosen before Qt starts: it reads the session,
    // asks the compositor what it offers and picks each backend, and with
    // them Qt's platform (XWayland where an X server runs, for the X11
    // backends; Wayland without one), unless the user chose a platform.
    // The programs Quenvo starts choose their own.
    DesktopLayer::Probe desktop = DesktopLayer::probe();
    const QByteArray platform = desktop.choice.qtPlatform();
    const bool choosePlatform = !platform.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (choosePlatform)
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    if (choosePlatform)
        qunsetenv("QT_QPA_PLATFORM");
    DesktopLayer::instance().configure(std::move(desktop));
    QApplication::setApplicationName(QStringLiteral("Quenvo"));
    QApplication::setOrganizationName(QStringLiteral("Quenvo"));
    QApplication::setOrganizationDomain(QStringLiteral("dovrel.com"));
    QApplication::setApplicationVersion(QStringLiteral(QUENVO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("com.dovrel.quenvo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/com.dovrel.quenvo.svg")));

    RenderingBackend::chooseForThisMachine();
    // A relaunched copy starts once the one it replaces has let go of the
    // shortcuts and the single-instance lock.
    if (const auto previous = Relaunch::previousInstance(QCoreApplication::arguments()))
        Relaunch::waitForExit(*previous, 10000);

    QuenvoApp quenvo;
#ifdef QUENVO_WITHOUT_HUD
    // The benchmark's own build: the same application without the display,
    // to measure what the display costs.
    quenvo.delegate().leaveOutHud();
#endif
    return quenvo.run();
}
