// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11ActiveAppTracker.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QVector>
#include <QWindow>
#include <algorithm>
#include <xcb/res.h>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

struct X11ActiveAppTracker::Atoms {
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t clientListStacking = XCB_ATOM_NONE;
    xcb_atom_t wmPid = XCB_ATOM_NONE;
    xcb_atom_t gtkApplicationId = XCB_ATOM_NONE;
    xcb_atom_t kdeDesktopFile = XCB_ATOM_NONE;
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t wmWindowType = XCB_ATOM_NONE;
    xcb_atom_t typeNormal = XCB_ATOM_NONE;
};

namespace {

constexpr uint32_t maxPropertyWords = 64 * 1024; // bounds a hostile client's property

xcb_atom_t internAtom(xcb_connection_t *conn, const char *name)
{
    auto cookie = xcb_intern_atom(conn, 0, uint16_t(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(conn, cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&free)>;

// A window property of `type` (XCB_GET_PROPERTY_TYPE_ANY: of any type); null
// when it is absent or the window is gone (the error comes back as a value,
// never fatal).
PropertyReply getProperty(xcb_connection_t *conn, xcb_window_t window, xcb_atom_t atom, xcb_atom_t type)
{
    if (!conn || atom == XCB_ATOM_NONE || window == XCB_WINDOW_NONE)
        return {nullptr, &free};
    auto cookie = xcb_get_property(conn, 0, window, atom, type, 0, maxPropertyWords);
    xcb_generic_error_t *error = nullptr;
    PropertyReply reply(xcb_get_property_reply(conn, cookie, &error), &free);
    free(error);
    return reply;
}

// The raw bytes of a window property of any type; empty when it is absent.
QByteArray readProperty(xcb_connection_t *conn, xcb_window_t window, xcb_atom_t atom)
{
    const PropertyReply reply = getProperty(conn, window, atom, XCB_GET_PROPERTY_TYPE_ANY);
    if (!reply)
        return {};
    const int bytes = xcb_get_property_value_length(reply.get());
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), bytes);
}

// The 32-bit values of a property of `type`; empty when it is absent or a
// client wrote it with another type or format.
QVector<quint32> readWords(xcb_connection_t *conn, xcb_window_t window, xcb_atom_t atom, xcb_atom_t type)
{
    const PropertyReply reply = getProperty(conn, window, atom, type);
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto *words = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    return QVector<quint32>(words, words + xcb_get_property_value_length(reply.get()) / 4);
}

// Whether the server answers X-Resource 1.2 queries (the client ids). A
// request of a missing extension would close the connection.
bool hasClientIds(xcb_connection_t *conn)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(conn, &xcb_res_id);
    if (!extension || !extension->present)
        return false;
    std::unique_ptr<xcb_res_query_version_reply_t, decltype(&free)> version(
        xcb_res_query_version_reply(conn, xcb_res_query_version(conn, 1, 2), nullptr), &free);
    return version && (version->server_major > 1 || (version->server_major == 1 && version->server_minor >= 2));
}

// The process id of the local client that created `window`, as the X server
// knows it from the socket; 0 for a remote client or when it cannot tell.
qint64 serverKnownPid(xcb_connection_t *conn, xcb_window_t window)
{
    const xcb_res_client_id_spec_t spec{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    xcb_generic_error_t *error = nullptr;
    std::unique_ptr<xcb_res_query_client_ids_reply_t, decltype(&free)> reply(
        xcb_res_query_client_ids_reply(conn, xcb_res_query_client_ids(conn, 1, &spec), &error), &free);
    free(error);
    if (!reply)
        return 0;
    for (auto it = xcb_res_query_client_ids_ids_iterator(reply.get()); it.rem; xcb_res_client_id_value_next(&it)) {
        if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) && xcb_res_client_id_value_value_length(it.data) > 0)
            return *xcb_res_client_id_value_value(it.data);
    }
    return 0;
}

bool windowExists(xcb_connection_t *conn, xcb_window_t window)
{
    if (window == XCB_WINDOW_NONE)
        return false;
    xcb_generic_error_t *error = nullptr;
    free(xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, window), &error));
    const bool exists = !error;
    free(error);
    return exists;
}

QString stripDesktopSuffix(QString id)
{
    if (id.endsWith(".desktop"_L1))
        id.chop(8);
    return id;
}

} // namespace

X11ActiveAppTracker::X11ActiveAppTracker(const QByteArray &displayName, QObject *parent)
    : ActiveAppTracker(parent)
    , m_conn(nullptr, &xcb_disconnect)
    , m_atoms(std::make_unique<Atoms>())
{
    int screenNumber = 0;
    xcb_connection_t *conn = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    m_conn.reset(conn);
    if (xcb_connection_has_error(conn)) {
        m_conn.reset();
        return;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(conn));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;
    m_atoms->activeWindow = internAtom(conn, "_NET_ACTIVE_WINDOW");
    m_atoms->clientListStacking = internAtom(conn, "_NET_CLIENT_LIST_STACKING");
    m_atoms->wmPid = internAtom(conn, "_NET_WM_PID");
    m_atoms->gtkApplicationId = internAtom(conn, "_GTK_APPLICATION_ID");
    m_atoms->kdeDesktopFile = internAtom(conn, "_KDE_NET_WM_DESKTOP_FILE");
    m_atoms->clientList = internAtom(conn, "_NET_CLIENT_LIST");
    m_atoms->wmState = internAtom(conn, "_NET_WM_STATE");
    m_atoms->skipTaskbar = internAtom(conn, "_NET_WM_STATE_SKIP_TASKBAR");
    m_atoms->wmWindowType = internAtom(conn, "_NET_WM_WINDOW_TYPE");
    m_atoms->typeNormal = internAtom(conn, "_NET_WM_WINDOW_TYPE_NORMAL");
    m_clientIds = hasClientIds(conn);
    watchRoot();
}

X11ActiveAppTracker::~X11ActiveAppTracker() = default;

std::optional<AppIdentity> X11ActiveAppTracker::activeApp()
{
    const quint32 window = activeWindow();
    QTimer::singleShot(0, this, &X11ActiveAppTracker::drainEvents);
    if (window == XCB_WINDOW_NONE)
        return std::nullopt;
    return identify(window);
}

AppIdentity X11ActiveAppTracker::identify(quint32 window)
{
    AppIdentity app;
    app.windowId = window;
    xcb_connection_t *conn = m_conn.get();
    // Tk and older clients never set _NET_WM_PID; the server still knows
    // which local process made the window.
    if (const auto pid = readWords(conn, window, m_atoms->wmPid, XCB_ATOM_CARDINAL); !pid.isEmpty())
        app.pid = pid.first();
    if (app.pid == 0 && m_clientIds)
        app.pid = serverKnownPid(conn, window);
    const QList<QByteArray> wmClass = readProperty(conn, window, XCB_ATOM_WM_CLASS).split('\0');
    app.wmInstance = QString::fromLocal8Bit(wmClass.value(0));
    app.wmClass = QString::fromLocal8Bit(wmClass.value(1));

    QString declaredId = QString::fromUtf8(readProperty(conn, window, m_atoms->gtkApplicationId));
    if (declaredId.isEmpty())
        declaredId = QString::fromUtf8(readProperty(conn, window, m_atoms->kdeDesktopFile));
    declaredId = stripDesktopSuffix(declaredId.trimmed());
    const DesktopEntryLookup::Entry entry = declaredId.isEmpty() ? m_entries.find(app.wmInstance, app.wmClass)
                                                                 : m_entries.byId(declaredId);
    app.desktopFileId = declaredId.isEmpty() ? entry.id : declaredId;
    // Our own windows carry our own id even where no desktop entry names them
    // (a build run in place), so that Quenvo never takes itself for another
    // application to paste into.
    // Known by what is certain, its process id or its window ids, never by name.
    if (isOwnWindow(window, app.pid) && !QGuiApplication::desktopFileName().isEmpty())
        app.desktopFileId = QGuiApplication::desktopFileName();
    app.displayName = entry.name.isEmpty() ? (app.wmClass.isEmpty() ? app.wmInstance : app.wmClass) : entry.name;
    return app;
}

QList<quint32> X11ActiveAppTracker::clientWindows()
{
    const auto windows = readWords(m_conn.get(), m_root, m_atoms->clientList, XCB_ATOM_WINDOW);
    return QList<quint32>(windows.cbegin(), windows.cend());
}

bool X11ActiveAppTracker::showsInTaskbar(quint32 window)
{
    xcb_connection_t *conn = m_conn.get();
    if (readWords(conn, window, m_atoms->wmState, XCB_ATOM_ATOM).contains(m_atoms->skipTaskbar))
        return false;
    // Without a type the window is a normal one; its first type is the one that counts.
    const auto types = readWords(conn, window, m_atoms->wmWindowType, XCB_ATOM_ATOM);
    return types.isEmpty() || types.first() == m_atoms->typeNormal;
}

bool X11ActiveAppTracker::isOwnWindow(quint32 window, qint64 pid)
{
    if (pid != 0 && pid == QCoreApplication::applicationPid())
        return true;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [window](const QWindow *own) {
        return own->handle() && own->winId() == window; // handle(): never create a native window here
    });
}

bool X11ActiveAppTracker::activate(const AppIdentity &app)
{
    if (!m_conn)
        return false;
    const quint32 window = findWindowOf(app);
    if (window == XCB_WINDOW_NONE)
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = m_atoms->activeWindow;
    event.data.data32[0] = 2; // source indication: a pager-like tool acting for the user
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_conn.get(), 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    return xcb_flush(m_conn.get()) > 0;
}

quint32 X11ActiveAppTracker::activeWindow()
{
    const auto windows = readWords(m_conn.get(), m_root, m_atoms->activeWindow, XCB_ATOM_WINDOW);
    return windows.isEmpty() ? quint32(XCB_WINDOW_NONE) : windows.first();
}

quint32 X11ActiveAppTracker::findWindowOf(const AppIdentity &app)
{
    const auto stacking = readWords(m_conn.get(), m_root, m_atoms->clientListStacking, XCB_ATOM_WINDOW);
    // Without the list (a window manager that keeps none), trust the window
    // as long as it exists.
    if (stacking.isEmpty() ? windowExists(m_conn.get(), app.windowId) : stacking.contains(app.windowId))
        return app.windowId;
    if (app.identifier().isEmpty())
        return XCB_WINDOW_NONE;
    // Topmost first: the window the user saw last.
    for (auto it = stacking.crbegin(); it != stacking.crend(); ++it)
        if (identify(*it).identifier() == app.identifier())
            return *it;
    return XCB_WINDOW_NONE;
}

void X11ActiveAppTracker::watchRoot()
{
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_conn.get(), m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_conn.get());
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_conn.get()), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11ActiveAppTracker::drainEvents);
}

void X11ActiveAppTracker::drainEvents()
{
    if (!m_conn)
        return;
    bool changed = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_conn.get())) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            changed |= reinterpret_cast<xcb_property_notify_event_t *>(event)->atom == m_atoms->activeWindow;
        free(event);
    }
    if (changed)
        Q_EMIT activeAppChanged();
}
