// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/X11/X11OverlayDesktop.h"

#include <QGuiApplication>
#include <QVector>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Sets up and queries overlay windows through the application's own X connection, which each
// public method first fetches here; null means another platform or no application yet, and the
// method then gives up. prepare() has to run before the window is shown, since it writes the
// window manager properties directly, while setInputRegion() needs a window that already exists
// natively. The two queries ask the server afresh on each call and keep nothing. Qt works in
// device-independent pixels and X in device pixels, so rectangles are scaled on the way in and
// out.
QNativeInterface::QX11Application *x11()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

// xcb hands out replies allocated with malloc that the caller must free.
template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Waits for the server's answer on each call. The 0 asks for the atom to be created if it does not
// exist yet; a failed request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t *c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

} // namespace

void X11OverlayDesktop::prepare(QWindow &window)
{
    auto *app = x11();
    if (!app)
        return;
    // Qt writes a zero user time before mapping when asked to, which tells
    // the window manager not to give the new window the focus.
    window.setProperty("_q_showWithoutActivating", true);
    // Makes the native window without mapping it, so the properties below have a window id to go
    // to and are in place when the window manager first sees the window.
    window.create();
    xcb_connection_t *c = app->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The value EWMH reserves for a window that is on all desktops.
    const uint32_t everyDesktop = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &everyDesktop);
    // Qt merges its own states into the ones already set on an unmapped
    // window. Sticky is for pagers; window managers such as openbox read the
    // desktop number instead.
    const xcb_atom_t states[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER"),
                                 atom(c, "_NET_WM_STATE_STICKY"), atom(c, "_NET_WM_STATE_ABOVE")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        uint32_t(std::size(states)), states);
    // xcb only buffers requests; without the flush they might reach the server late.
    xcb_flush(c);
}

void X11OverlayDesktop::setInputRegion(QWindow &window, const QRegion &region)
{
    auto *app = x11();
    Display *display = app ? app->display() : nullptr;
    int eventBase = 0;
    int errorBase = 0;
    // winId() would create a missing native window as a side effect, so a window without a handle
    // is turned away first.
    if (!display || !window.handle() || !XShapeQueryExtension(display, &eventBase, &errorBase))
        return;
    const qreal scale = window.devicePixelRatio();
    QVector<XRectangle> rects;
    // An empty region leaves `rects` empty, which sets an empty input shape: the whole window then
    // lets the pointer through.
    for (const QRect &r : region) {
        // Position and size are rounded separately: at scale 1.5, a 5x5 rectangle at (3, 3)
        // becomes 8x8 at (5, 5).
        const QRect device(QPoint(qRound(r.x() * scale), qRound(r.y() * scale)),
                           QSize(qRound(r.width() * scale), qRound(r.height() * scale)));
        rects.append({short(device.x()), short(device.y()), ushort(device.width()), ushort(device.height())});
    }
    // ShapeSet replaces the previous input region instead of adding to it. ShapeInput leaves the
    // visible shape alone.
    XShapeCombineRectangles(display, static_cast<::Window>(window.winId()), ShapeInput, 0, 0, rects.data(),
                            int(rects.size()), ShapeSet, Unsorted);
    XFlush(display);
}

bool X11OverlayDesktop::compositing() const
{
    auto *app = x11();
    if (!app)
        return false;
    xcb_connection_t *c = app->connection();
    const int screen = app->display() ? DefaultScreen(app->display()) : 0;
    // A compositing manager owns the selection named after its screen, _NET_WM_CM_S0 for screen 0;
    // no owner means nothing composites.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom(c, name.constData())), nullptr), &std::free);
    return reply && reply->owner != XCB_NONE;
}

std::optional<QRect> X11OverlayDesktop::focusedWindowFrame() const
{
    auto *app = x11();
    if (!app)
        return std::nullopt;
    xcb_connection_t *c = app->connection();
    const xcb_window_t root = rootOf(c);
    Reply<xcb_get_property_reply_t> active(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    // A missing property still brings a reply, with length 0, so the length is checked before the
    // value is read.
    if (!active || xcb_get_property_value_length(active.get()) < int(sizeof(xcb_window_t)))
        return std::nullopt;
    const xcb_window_t window = *static_cast<xcb_window_t *>(xcb_get_property_value(active.get()));
    if (window == XCB_NONE)
        return std::nullopt;
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    // The geometry's own position is relative to the parent, which may be a window manager frame,
    // so the window's corner is translated to root coordinates. Either request fails if the window
    // has closed meanwhile.
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr), &std::free);
    if (!geometry || !origin)
        return std::nullopt;
    // Back to Qt's pixels: at a ratio of 2, a width of 1920 becomes 960.
    const qreal scale = qGuiApp->devicePixelRatio();
    return QRect(qRound(origin->dst_x / scale), qRound(origin->dst_y / scale), qRound(geometry->width / scale),
                 qRound(geometry->height / scale));
}
