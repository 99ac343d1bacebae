// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/AppDelegate.h"
#include "App/QuenvoApp.h"
#include "App/RenderingBackend.h"
#include "Core/Lifecycle/Relaunch.h"
#include "Platform/Xdg/DesktopSession.h"

#include <QApplication>
#include <QIcon>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Quenvo_AppPlugin)

int main(int argc, char *argv[])
{
    // Shortcuts, the active application and the paste go through the X
    // server: in a Wayland session with XWayland, run there too, unless the
    // user chose a platform. The programs Quenvo starts choose their own.
    const QByteArray platform = DesktopSession::detect().preferredPlatform();
    const bool choosePlatform = !platform.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (choosePlatform)
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    if (choosePlatform)
        qunsetenv("QT_QPA_PLATFORM");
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
