// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/X11/X11TaskbarPresence.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// Asks the window manager, in one client message, to add or remove the skip-taskbar and skip-pager
// states together. apply() first makes sure that there is a real X connection and a native window,
// then resolves the atoms here, waiting for the server each time. Nothing is read back, so the
// caller does not learn whether the request was followed.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}
} // namespace

void X11TaskbarPresence::apply(QWindow &window, bool shown)
{
    // Only on the X11 platform: the offscreen one answers the X11 interface
    // too, with no connection when there is no X server.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // Tested before winId(), which would otherwise create the native window.
    if (!connection || !window.handle())
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window.winId());
    event.type = internAtom(connection, "_NET_WM_STATE");
    event.data.data32[0] = shown ? 0 : 1; // _NET_WM_STATE_REMOVE / _NET_WM_STATE_ADD
    event.data.data32[1] = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    event.data.data32[2] = internAtom(connection, "_NET_WM_STATE_SKIP_PAGER");
    event.data.data32[3] = 1; // the request comes from an application
    // The message names the window but goes to the root with both substructure masks, which is how
    // EWMH has it reach the window manager.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}
