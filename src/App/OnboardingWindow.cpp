// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/OnboardingWindow.h"

#include "Core/Logging/Log.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

// Holds at most one window through a guarded pointer. open() builds it when the pointer is null
// and brings it forward; hiding it by any route schedules its deletion and emits closed(), after
// which the pointer clears itself.
OnboardingWindow::OnboardingWindow(QQmlEngine &engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

OnboardingWindow::~OnboardingWindow()
{
    delete m_window.data();
}

void OnboardingWindow::open()
{
    if (!m_window) {
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Quenvo/App/Onboarding.qml")));
        auto *window = qobject_cast<QQuickWindow *>(component.create());
        if (!window) {
            Log::ui().error(QStringLiteral("The onboarding window could not be built: ") + component.errorString());
            return;
        }
        // Keeps the QML garbage collector from deleting a window that this class deletes itself.
        QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
        // A window the user closes is gone: the next opening starts afresh.
        connect(window, &QWindow::visibleChanged, this, [this, window] {
            // The signal also fires on showing, which must not destroy the window.
            if (window->isVisible())
                return;
            // Deferred because the window is still emitting this signal.
            window->deleteLater();
            Q_EMIT closed();
        });
        m_window = window;
    }
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

void OnboardingWindow::dismiss()
{
    if (m_window)
        m_window->close();
}
