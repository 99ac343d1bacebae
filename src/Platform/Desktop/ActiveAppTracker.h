// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/AppIdentity.h"

#include <QObject>
#include <optional>

/// Tells which application has the keyboard focus on the desktop and brings
/// an application back to the front.
class ActiveAppTracker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// The application of the active window; none when no window is active
    /// or the desktop cannot be asked.
    virtual std::optional<AppIdentity> activeApp() = 0;

    /// Asks the window manager to activate the application's window (or, if
    /// that window is gone, its topmost other window). False when no window
    /// of it is left or the request could not be sent; true does not promise
    /// that the window manager obeyed.
    virtual bool activate(const AppIdentity &app) = 0;

    /// Activates the topmost window of the application with this identifier
    /// (see AppIdentity::identifier()), e.g. a dictation's target.
    bool activateByIdentifier(const QString &identifier)
    {
        AppIdentity app;
        app.desktopFileId = identifier;
        return !identifier.isEmpty() && activate(app);
    }

Q_SIGNALS:
    /// The active window changed (emitted on the main thread).
    void activeAppChanged();
};
