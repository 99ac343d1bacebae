// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopSession.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

QString desktopNameIn(const QProcessEnvironment &environment)
{
    // XDG_CURRENT_DESKTOP lists names, the most specific first ("ubuntu:GNOME").
    const QString current = environment.value(u"XDG_CURRENT_DESKTOP"_s).section(u':', 0, 0).trimmed();
    if (!current.isEmpty())
        return current;
    const QString session = environment.value(u"XDG_SESSION_DESKTOP"_s).trimmed();
    return session.isEmpty() ? environment.value(u"DESKTOP_SESSION"_s).trimmed() : session;
}

} // namespace

DesktopSession DesktopSession::detect(const QProcessEnvironment &environment)
{
    const QString type = environment.value(u"XDG_SESSION_TYPE"_s).trimmed().toLower();
    const bool hasX = !environment.value(u"DISPLAY"_s).isEmpty();
    // The session's own word wins; without one, the displays it offers tell.
    const bool wayland = type == "wayland"_L1
                         || (type != "x11"_L1 && !environment.value(u"WAYLAND_DISPLAY"_s).isEmpty());
    DesktopSession session;
    session.m_desktopName = desktopNameIn(environment);
    if (wayland)
        session.m_kind = hasX ? Kind::waylandWithXWayland : Kind::waylandOnly;
    else if (hasX || type == "x11"_L1)
        session.m_kind = Kind::x11;
    return session;
}

QByteArray DesktopSession::preferredPlatform() const
{
    return m_kind == Kind::waylandWithXWayland ? QByteArrayLiteral("xcb") : QByteArray();
}

std::optional<QString> DesktopSession::notice() const
{
    const QString desktop = m_desktopName.isEmpty() ? u"Wayland"_s : m_desktopName + u", Wayland"_s;
    switch (m_kind) {
    case Kind::waylandWithXWayland:
        return QCoreApplication::translate(
                   "Quenvo",
                   "In this session (%1), Quenvo's shortcuts and pasting reach only X11 (XWayland) applications, not "
                   "native Wayland ones. To dictate into every application, log out and choose an X11 session on "
                   "the login screen.",
                   "Session notice; %1 is the desktop's name and the session type, e.g. GNOME, Wayland")
            .arg(desktop);
    case Kind::waylandOnly:
        return QCoreApplication::translate(
                   "Quenvo",
                   "This session (%1) has no X server, so Quenvo's shortcuts and pasting reach no application. "
                   "To dictate into your applications, log out and choose an X11 session on the login screen.",
                   "Session notice; %1 is the desktop's name and the session type, e.g. sway, Wayland")
            .arg(desktop);
    case Kind::x11:
    case Kind::unknown:
        break;
    }
    return std::nullopt;
}
