// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopSession.h"

using namespace Qt::StringLiterals;

namespace {

// Turns environment variables into a session kind and a list of desktop names, reading only the
// environment passed in. detect() settles the kind from the declared session type and the
// displays; the names come from XDG_CURRENT_DESKTOP, with the single name picked here standing in
// when that list is empty.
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
    for (const QString &name : environment.value(u"XDG_CURRENT_DESKTOP"_s).split(u':', Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty())
            session.m_desktopNames.append(name.trimmed());
    if (session.m_desktopNames.isEmpty() && !session.m_desktopName.isEmpty())
        session.m_desktopNames.append(session.m_desktopName);
    // Type "wayland" with DISPLAY ":0" gives waylandWithXWayland. When neither branch applies, the
    // kind keeps its default, unknown.
    if (wayland)
        session.m_kind = hasX ? Kind::waylandWithXWayland : Kind::waylandOnly;
    else if (hasX || type == "x11"_L1)
        session.m_kind = Kind::x11;
    return session;
}
