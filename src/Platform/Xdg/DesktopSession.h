// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

/// The kind of graphical session Quenvo starts in, told from the session's
/// environment. Shortcuts, the active application and the paste all go
/// through the X server, so in a Wayland session they reach only the
/// applications that run on XWayland.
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

    /// The Qt platform Quenvo should run on when the user chose none: "xcb"
    /// in a Wayland session with XWayland, so that the X11 road works for
    /// X11 applications; empty to leave the choice to Qt.
    QByteArray preferredPlatform() const;

    /// What the user should know about this session: in a Wayland session,
    /// which applications shortcuts and pasting reach and what to do about
    /// it; none in an X11 session.
    std::optional<QString> notice() const;

private:
    Kind m_kind = Kind::unknown;
    QString m_desktopName;
};
