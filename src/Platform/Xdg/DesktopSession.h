// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>


/// The kind of graphical session Quenvo starts in, told from the session's
/// environment (DesktopBackendChoice picks the backends for it).
class DesktopSession
{
public:
    enum class Kind {
        x11,                 ///< an X11 session (or any session with only an X display)
        waylandWithXWayland, ///< a Wayland session with an X server for X11 applications
        waylandOnly,         ///< a Wayland session without any X server
        unknown,             ///< no display at all (a console, a service)
    };

    /// Reads XDG_SESSION_TYPE, WAYLAND_DISPLAY, DISPLAY and the desktop's
    /// name (XDG_CURRENT_DESKTOP, else XDG_SESSION_DESKTOP, else DESKTOP_SESSION).
    static DesktopSession detect(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    Kind kind() const { return m_kind; }
    /// The desktop's name as the session gives it ("GNOME", "sway"); empty when unnamed.
    QString desktopName() const { return m_desktopName; }
    /// Every name XDG_CURRENT_DESKTOP lists, the most specific first
    /// ("ubuntu", "GNOME"); else the one desktop name; empty when unnamed.
    QStringList desktopNames() const { return m_desktopNames; }
    /// Whether any of the desktop's names is `name` (case-insensitive).
    bool isDesktop(const QString &name) const { return m_desktopNames.contains(name, Qt::CaseInsensitive); }

private:
    Kind m_kind = Kind::unknown;
    QString m_desktopName;
    QStringList m_desktopNames;
};
