// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/ActiveAppTracker.h"
#include "Platform/Xdg/DesktopEntryLookup.h"

#include <QByteArray>
#include <memory>

struct xcb_connection_t;
class QSocketNotifier;

/// ActiveAppTracker over EWMH on its own X connection: reads
/// _NET_ACTIVE_WINDOW, names the window's application from
/// _GTK_APPLICATION_ID / _KDE_NET_WM_DESKTOP_FILE / WM_CLASS and the desktop
/// entries, and activates windows with a _NET_ACTIVE_WINDOW client message.
/// A window without _NET_WM_PID gets its process id from the X-Resource
/// extension when the client is local.
class X11ActiveAppTracker : public ActiveAppTracker
{
    Q_OBJECT
public:
    /// Connects to `displayName` (empty: $DISPLAY). Without a connection every
    /// query answers "none" and activation fails.
    explicit X11ActiveAppTracker(const QByteArray &displayName = {}, QObject *parent = nullptr);
    ~X11ActiveAppTracker() override;

    std::optional<AppIdentity> activeApp() override;
    bool activate(const AppIdentity &app) override;

    /// The identity of one top-level client window. A window of this process
    /// (known by its _NET_WM_PID or its window id, never by its name) is named
    /// by the application's desktop-file id.
    AppIdentity identify(quint32 window);
    /// The top-level client windows, in the window manager's order (oldest
    /// first); empty without a connection or a list.
    QList<quint32> clientWindows();
    /// Whether a taskbar would show the window: a normal window (or one of no
    /// type) that does not ask to be left out of the taskbar.
    bool showsInTaskbar(quint32 window);

private:
    struct Atoms;
    static bool isOwnWindow(quint32 window, qint64 pid);
    quint32 activeWindow();
    quint32 findWindowOf(const AppIdentity &app);
    void watchRoot();
    void drainEvents();

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> m_conn;
    std::unique_ptr<Atoms> m_atoms;
    quint32 m_root = 0;
    bool m_clientIds = false; ///< the server can name a window's process
    QSocketNotifier *m_notifier = nullptr;
    DesktopEntryLookup m_entries;
};
