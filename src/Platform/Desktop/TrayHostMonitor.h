// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

/// Whether the desktop has somewhere to show a tray icon, and when such a
/// place appears. Desktops offer two kinds: a StatusNotifierItem host (a
/// watcher on the session bus with a host registered) and an XEmbed
/// notification area (the owner of the `_NET_SYSTEM_TRAY_S<n>` selection).
/// At login a tray icon's program often starts before the panel, so the
/// icon must be able to wait for one.
class TrayHostMonitor : public QObject
{
    Q_OBJECT

public:
    /// The kind of tray the desktop offers; a StatusNotifierItem host wins
    /// when both are there, as it is what an icon then uses.
    enum class Host { none, statusNotifier, xembed };
    Q_ENUM(Host)

    using QObject::QObject;

    /// The tray the desktop offers now.
    virtual Host host() const = 0;

Q_SIGNALS:
    /// A tray host appeared or was replaced: an icon shown before may need
    /// to be put in again.
    void hostAppeared();
};
