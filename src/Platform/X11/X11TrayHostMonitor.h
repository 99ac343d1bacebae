// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/TrayHostMonitor.h"

#include <QByteArray>

#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

/// The trays of an X11 desktop: the StatusNotifierItem watcher on the
/// session bus and the XEmbed notification area of the default screen.
/// Appearances are announced as they happen (the bus's name changes and the
/// watcher's host signal; the MANAGER message a new notification area sends
/// to the root window), so nothing polls.
class X11TrayHostMonitor final : public TrayHostMonitor
{
    Q_OBJECT
public:
    /// Watches the display named `displayName` (empty: $DISPLAY) and the
    /// session bus. Without either, that kind of tray simply never appears.
    explicit X11TrayHostMonitor(const QByteArray &displayName = {}, QObject *parent = nullptr);
    ~X11TrayHostMonitor() override;

    Host host() const override;

private:
    struct X11;

    bool statusNotifierHostRegistered() const;
    bool xembedTrayOwned() const;
    void watchBus();
    void watchRoot(const QByteArray &displayName);
    void drainEvents();

    std::unique_ptr<X11> m_x11;
    QSocketNotifier *m_notifier = nullptr;
};
