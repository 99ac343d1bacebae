// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/X11/X11TrayHostMonitor.h"

#include "Core/Logging/Log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QSocketNotifier>
#include <xcb/xcb.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Finds out which kind of tray is present and signals when one may have appeared, over the session
// bus and over a separate X connection. host() asks both afresh on each call and keeps no result;
// the two watch methods, run once from the constructor, only arrange for hostAppeared. That signal
// carries no detail, so a receiver has to call host() to learn what is there. If the bus or the
// display is missing, its half stays silent and the other still works.
const QString watcherService = u"org.kde.StatusNotifierWatcher"_s;
const QString watcherPath = u"/StatusNotifierWatcher"_s;
/// A bus peer that does not answer must not hold up the interface for long.
constexpr int busTimeoutMs = 500;

// A failed request gives XCB_ATOM_NONE, which xembedTrayOwned() treats as no tray.
xcb_atom_t internAtom(xcb_connection_t *conn, const QByteArray &name)
{
    auto cookie = xcb_intern_atom(conn, 0, uint16_t(name.size()), name.constData());
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(conn, cookie, nullptr),
                                                                    &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

struct X11TrayHostMonitor::X11
{
    // Null stands for no X display. The deleter closes the connection whenever the pointer is
    // reset or destroyed.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> conn{nullptr, &xcb_disconnect};
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t manager = XCB_ATOM_NONE;
    xcb_atom_t traySelection = XCB_ATOM_NONE;
};

X11TrayHostMonitor::X11TrayHostMonitor(const QByteArray &displayName, QObject *parent)
    : TrayHostMonitor(parent)
    , m_x11(std::make_unique<X11>())
{
    watchBus();
    watchRoot(displayName);
}

X11TrayHostMonitor::~X11TrayHostMonitor() = default;

TrayHostMonitor::Host X11TrayHostMonitor::host() const
{
    // StatusNotifier wins when both kinds are present; the X server is asked only if the bus has
    // no host.
    if (statusNotifierHostRegistered())
        return Host::statusNotifier;
    return xembedTrayOwned() ? Host::xembed : Host::none;
}

bool X11TrayHostMonitor::statusNotifierHostRegistered() const
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The bus itself answers whether the watcher exists, so no call goes to an absent service.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(watcherService))
        return false;
    auto get = QDBusMessage::createMethodCall(watcherService, watcherPath, u"org.freedesktop.DBus.Properties"_s,
                                              u"Get"_s);
    // The arguments of Get: the interface, then the property.
    get << u"org.kde.StatusNotifierWatcher"_s << u"IsStatusNotifierHostRegistered"_s;
    // Blocks the calling thread for up to busTimeoutMs; a timeout comes back as an error message
    // and counts as no host.
    const QDBusMessage reply = bus.call(get, QDBus::Block, busTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // Get wraps the property in a D-Bus variant, so it is unpacked twice. An unexpected type ends
    // up as false.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

bool X11TrayHostMonitor::xembedTrayOwned() const
{
    xcb_connection_t *conn = m_x11->conn.get();
    if (!conn || m_x11->traySelection == XCB_ATOM_NONE)
        return false;
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> reply(
        xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, m_x11->traySelection), nullptr), &free);
    // A notification area holds its screen's tray selection for as long as it runs, so an owner
    // means a tray.
    return reply && reply->owner != XCB_WINDOW_NONE;
}

void X11TrayHostMonitor::watchBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto *watcher = new QDBusServiceWatcher(watcherService, bus, QDBusServiceWatcher::WatchForRegistration, this);
    // Signal to signal: the service name that comes along is dropped.
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &TrayHostMonitor::hostAppeared);
    // A watcher may come up before its host (the panel registers itself next).
    bus.connect(watcherService, watcherPath, u"org.kde.StatusNotifierWatcher"_s, u"StatusNotifierHostRegistered"_s,
                this, SIGNAL(hostAppeared()));
}

void X11TrayHostMonitor::watchRoot(const QByteArray &displayName)
{
    int screenNumber = 0;
    // xcb_connect never returns null; failure shows only in the error state, and even a failed
    // connection has to be released, which the reset below does. The call also fills in the screen
    // number from the display name.
    m_x11->conn.reset(xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber));
    xcb_connection_t *conn = m_x11->conn.get();
    if (xcb_connection_has_error(conn)) {
        m_x11->conn.reset();
        Log::ui().info(u"No X display: only a tray on the session bus can show the icon"_s);
        return;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(conn));
    // Steps to the default screen: for a display ending in .1 it advances once. `rem` stops it at
    // the end of the list.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    m_x11->root = screens.data->root;
    m_x11->manager = internAtom(conn, "MANAGER");
    // The tray selection is named per screen, _NET_SYSTEM_TRAY_S0 for screen 0.
    m_x11->traySelection = internAtom(conn, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber));
    // A new notification area announces itself to the root window's
    // structure listeners.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // Sets this connection's event mask on the root; what other clients listen for is unaffected.
    xcb_change_window_attributes(conn, m_x11->root, XCB_CW_EVENT_MASK, &mask);
    // The event selection has to leave the buffer before waiting on the socket makes sense.
    xcb_flush(conn);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(conn), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11TrayHostMonitor::drainEvents);
}

void X11TrayHostMonitor::drainEvents()
{
    bool appeared = false;
    // One read from the socket can queue several events, so the queue is emptied completely; a
    // leftover event would not wake the notifier again.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_x11->conn.get())) {
        // The top bit marks events sent by another client, as the MANAGER message is: type 33
        // arrives as 161, and the mask restores 33.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            // The second data word of a MANAGER message names the selection that was taken, which
            // filters out managers of other kinds and other screens.
            appeared |= message->type == m_x11->manager && message->format == 32
                && message->data.data32[1] == m_x11->traySelection;
        }
        free(event);
    }
    // Several announcements in one batch make a single signal.
    if (appeared)
        Q_EMIT hostAppeared();
}
