// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Xdg/DesktopBackendChoice.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_keyboard;
struct wl_pointer;
struct wl_compositor;
struct wl_shm;
struct wl_cursor_theme;
struct wl_surface;
struct wl_interface;

/// Quenvo's own connection to the Wayland compositor, independent of Qt's
/// platform plugin (the main window may stay on XWayland while the desktop
/// services speak Wayland): the registry's globals, the first seat with its
/// keyboard's keymap, and a thread of its own that dispatches the
/// connection's events.
///
/// Wayland objects are touched on that thread only. Other threads hand it
/// work with post() (returns at once) or call() (waits for the result).
/// Backends keep their objects alive for the connection's life; when the
/// compositor goes away, alive() turns false and every call() fails.
class WaylandConnection
{
public:
    /// Connects to `displayName` (empty: $WAYLAND_DISPLAY), lists the
    /// globals and binds the first seat, then starts the thread. Null with a
    /// reason in `error` when no compositor answers.
    static std::shared_ptr<WaylandConnection> connect(const QString &displayName = {}, QString *error = nullptr);
    ~WaylandConnection();

    WaylandConnection(const WaylandConnection &) = delete;
    WaylandConnection &operator=(const WaylandConnection &) = delete;

    /// What the compositor announced at connection time.
    CompositorOffer offer() const { return m_offer; }

    /// False once the connection broke (the compositor quit, or a protocol
    /// error ended it).
    bool alive() const { return m_alive; }

    /// Runs `work` on the connection's thread soon; false (and dropped)
    /// when the thread has ended.
    bool post(std::function<void()> work);

    /// Runs `work` on the connection's thread and waits for it (at once when
    /// called there). False when the thread has ended or `timeout` passed
    /// first (the work may still run later).
    bool call(const std::function<void()> &work, std::chrono::milliseconds timeout = std::chrono::seconds(3));

    /// Whether the calling thread is the connection's.
    bool onThread() const { return std::this_thread::get_id() == m_threadId.load(); }

    // On the connection's thread only:

    wl_display *display() const { return m_display; }
    wl_seat *seat() const { return m_seat; }
    /// Binds the global `interface` (none offered: null) at the lower of
    /// `maxVersion` and the offered version.
    void *bind(const wl_interface *interface, quint32 maxVersion);
    /// The version bind() would use for `interface`; 0 when not offered.
    quint32 boundVersion(const wl_interface *interface, quint32 maxVersion) const;
    /// Sends the queued requests and waits until the compositor has handled
    /// them (and dispatches the events they caused). False when the
    /// connection broke.
    bool roundtrip();
    /// Sends the queued requests. False when the connection broke.
    bool flush();
    /// The keymap (XKB text) of the seat's keyboard; empty when the seat has
    /// no keyboard or sent none.
    QByteArray seatKeymap() const { return m_seatKeymap; }
    /// A monotonic millisecond clock for input event times.
    static quint32 timestamp();

    /// What the seat's pointer did over one of our surfaces (surface
    /// coordinates, logical pixels; `button` is an evdev code).
    struct PointerEvent {
        enum class Kind { enter, leave, motion, press, release };
        Kind kind = Kind::motion;
        double x = 0;
        double y = 0;
        quint32 button = 0;
    };
    using PointerSink = std::function<void(const PointerEvent &)>;
    /// Hands the pointer's events over `surface` to `sink` (on this thread)
    /// until unwatchPointer(); the seat's pointer is taken once it has one.
    void watchPointer(wl_surface *surface, PointerSink sink);
    void unwatchPointer(wl_surface *surface);

private:
    WaylandConnection() = default;
    bool open(const QString &displayName, QString *error);
    void run();
    void runCommands();
    void wake();
    void markBroken(const char *where);

    static void onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version);
    static void onGlobalRemove(void *data, wl_registry *registry, uint32_t name);
    static void onSeatCapabilities(void *data, wl_seat *seat, uint32_t capabilities);
    static void onSeatName(void *data, wl_seat *seat, const char *name);
    static void onKeymap(void *data, wl_keyboard *keyboard, uint32_t format, int32_t fd, uint32_t size);
    void takePointer();
    void showArrow(uint32_t serial);
    void deliverPointer(PointerEvent::Kind kind, double x = 0, double y = 0, quint32 button = 0);

    struct Global {
        uint32_t name = 0;
        uint32_t version = 0;
    };

    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    wl_seat *m_seat = nullptr;
    wl_keyboard *m_keyboard = nullptr;
    wl_pointer *m_pointer = nullptr;
    bool m_hadPointer = false;
    wl_surface *m_pointerSurface = nullptr; // the watched surface the pointer is over
    QHash<wl_surface *, PointerSink> m_pointerSinks;
    // The arrow shown while the pointer is over one of our surfaces.
    wl_compositor *m_cursorCompositor = nullptr;
    wl_shm *m_cursorShm = nullptr;
    wl_cursor_theme *m_cursorTheme = nullptr;
    wl_surface *m_cursorSurface = nullptr;
    uint32_t m_seatName = 0;
    QHash<QString, Global> m_globals;
    CompositorOffer m_offer;
    QByteArray m_seatKeymap;

    std::thread m_thread;
    std::atomic<std::thread::id> m_threadId;
    int m_wakeFd = -1;
    std::atomic<bool> m_alive = false;
    std::atomic<bool> m_quit = false;
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_commands;
};
