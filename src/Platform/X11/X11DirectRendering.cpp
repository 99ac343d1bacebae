// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/X11/X11DirectRendering.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Asks the X server that Qt draws on, over Qt's own connection, whether it has DRI3 or DRI2. Each
// question blocks for a round trip, and DRI2 is asked about only when DRI3 is absent.
bool serverHas(xcb_connection_t *connection, const char *extension)
{
    const xcb_query_extension_cookie_t cookie
        = xcb_query_extension(connection, uint16_t(std::strlen(extension)), extension);
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
    // A failed request leaves reply null and counts as absent.
    return reply && reply->present;
}

} // namespace

std::optional<bool> X11DirectRendering::offered()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    return serverHas(connection, "DRI3") || serverHas(connection, "DRI2");
}
