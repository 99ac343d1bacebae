// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Lifecycle/AppDeactivationMonitor.h"

#include <QGuiApplication>

// Calls a handler whenever the application changes to a state other than active. start() replaces
// an earlier watch and connects nothing without a QGuiApplication. The connection's context is the
// application, so the destructor must disconnect it itself.
AppDeactivationMonitor::~AppDeactivationMonitor()
{
    stop();
}

void AppDeactivationMonitor::start(std::function<void()> handler)
{
    stop();
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    m_connection = QObject::connect(app, &QGuiApplication::applicationStateChanged, app,
                                    [handler = std::move(handler)](Qt::ApplicationState state) {
                                        if (state != Qt::ApplicationActive && handler)
                                            handler();
                                    });
}

void AppDeactivationMonitor::stop()
{
    QObject::disconnect(m_connection);
    m_connection = {};
}
