// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/X11/X11DesktopEvents.h"

#include "Platform/Desktop/ActiveAppTracker.h"

#include <QGuiApplication>
#include <QWindow>

// Passes start-up activation events on to one handler of each kind. Activations of other
// applications come from the tracker's signal, this application's own from Qt's state change.
// Setting a handler replaces the earlier one. The connections are tied to the tracker and the
// application, not to this object, so it keeps both handles and cuts them itself.
X11DesktopEvents::X11DesktopEvents(ActiveAppTracker &tracker)
    : m_tracker(tracker)
{
}

X11DesktopEvents::~X11DesktopEvents()
{
    // The tracker can live on, and its lambda captures this.
    QObject::disconnect(m_activations);
    QObject::disconnect(m_ownActivation);
}

std::optional<QString> X11DesktopEvents::ownAppIdentifier() const
{
    const QString name = QGuiApplication::desktopFileName();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

void X11DesktopEvents::watchActivations(std::function<void(const FrontmostApp &)> handler)
{
    QObject::disconnect(m_activations);
    m_activations = QObject::connect(&m_tracker, &ActiveAppTracker::activeAppChanged, &m_tracker,
                                     [this, handler = std::move(handler)] {
                                         // The signal carries no application, so the tracker is
                                         // asked again here; the answer may be none.
                                         const std::optional<AppIdentity> app = m_tracker.activeApp();
                                         if (!app || app->pid == QCoreApplication::applicationPid())
                                             return;
                                         FrontmostApp frontmost;
                                         // An empty string stays unset in the result, so handlers
                                         // see a missing value.
                                         if (!app->identifier().isEmpty())
                                             frontmost.bundleID = app->identifier();
                                         if (!app->displayName.isEmpty())
                                             frontmost.name = app->displayName;
                                         handler(frontmost);
                                     });
}

void X11DesktopEvents::watchOwnActivation(std::function<void()> handler)
{
    QObject::disconnect(m_ownActivation);
    // Without a GUI application the handler is dropped, and the earlier one is already
    // disconnected.
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    m_ownActivation = QObject::connect(app, &QGuiApplication::applicationStateChanged, app,
                                       [handler = std::move(handler)](Qt::ApplicationState state) {
                                           // This reports changes to active; an application that
                                           // is active already gives no call.
                                           if (state == Qt::ApplicationActive)
                                               handler();
                                       });
}

void X11DesktopEvents::activateSelf()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        window->raise();
        window->requestActivate();
    }
}
