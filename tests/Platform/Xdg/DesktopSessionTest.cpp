// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Xdg/DesktopSession.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QProcessEnvironment environment(std::initializer_list<std::pair<const char *, const char *>> variables)
{
    QProcessEnvironment env;
    for (const auto &[name, value] : variables)
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return env;
}

} // namespace

TEST(DesktopSession, TellsTheSessionFromItsEnvironment)
{
    using Kind = DesktopSession::Kind;
    const struct {
        const char *name;
        QProcessEnvironment env;
        Kind kind;
        const char *platform;
        const char *noticeWords; // "" for no notice
    } cases[] = {
        {"X11", environment({{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}, {"XDG_CURRENT_DESKTOP", "XFCE"}}),
         Kind::x11, "", ""},
        {"bare X server", environment({{"DISPLAY", ":99"}}), Kind::x11, "", ""},
        {"X11 hosting a nested compositor",
         environment({{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-1"}}), Kind::x11,
         "", ""},
        {"Wayland with XWayland",
         environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"},
                      {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}),
         Kind::waylandWithXWayland, "xcb", "(ubuntu, Wayland)|only X11 (XWayland) applications|X11 session"},
        {"Wayland told by its display alone", environment({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}}),
         Kind::waylandWithXWayland, "xcb", "(Wayland)|only X11 (XWayland) applications"},
        {"Wayland without XWayland",
         environment({{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_SESSION_DESKTOP", "sway"}}),
         Kind::waylandOnly, "", "(sway, Wayland)|no X server|reach no application|X11 session"},
        {"unknown: a console", environment({{"XDG_SESSION_TYPE", "tty"}}), Kind::unknown, "", ""},
        {"unknown: nothing set", environment({}), Kind::unknown, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const DesktopSession session = DesktopSession::detect(c.env);
        EXPECT_EQ(session.kind(), c.kind);
        EXPECT_EQ(session.preferredPlatform(), QByteArray(c.platform));
        const QString words = QString::fromLatin1(c.noticeWords);
        ASSERT_EQ(session.notice().has_value(), !words.isEmpty());
        for (const QString &word : words.split(u'|', Qt::SkipEmptyParts))
            EXPECT_TRUE(session.notice()->contains(word)) << word.toStdString() << " in " << session.notice()->toStdString();
    }
}
