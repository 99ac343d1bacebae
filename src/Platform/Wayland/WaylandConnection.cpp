// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Wayland/WaylandConnection.h"

#include "Core/Logging/Log.h"

#include <wayland-client.h>
#include <wayland-cursor.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <future>

using namespace Qt::StringLiterals;

// The constructor is private, hence the plain `new` instead of make_shared. When open() fails, the
// half-built object is destroyed here, so the destructor has to cope with members that were never
// set.
std::shared_ptr<WaylandConnection> WaylandConnection::connect(const QString &displayName, QString *error)
{
    std::shared_ptr<WaylandConnection> connection(new WaylandConnection);
    if (!connection->open(displayName, error))
        return nullptr;
    return connection;
}

// Works on the caller's thread and dispatches events itself through roundtrips. The connection's
// thread starts as the last step, so nothing here needs a lock.
bool WaylandConnection::open(const QString &displayName, QString *error)
{
    const QByteArray name = displayName.toLocal8Bit();
    // A null name makes libwayland choose the display from the environment.
    m_display = wl_display_connect(name.isEmpty() ? nullptr : name.constData());
    if (!m_display) {
        if (error)
            *error = u"Can't connect to the Wayland display"_s;
        return false;
    }
    static const wl_registry_listener listener = {
        .global = &WaylandConnection::onGlobal,
        .global_remove = &WaylandConnection::onGlobalRemove,
    };
    m_registry = wl_display_get_registry(m_display);
    // The listener must be in place before the first roundtrip dispatches the globals. `this`
    // comes back as the `data` of each handler.
    wl_registry_add_listener(m_registry, &listener, this);
    // The globals, then the seat's capabilities and its keyboard's keymap.
    for (int i = 0; i < 3; ++i) {
        // Each answer triggers the next request: the first trip brings the globals and binds the
        // seat, the second brings its capabilities and asks for the keyboard, the third brings the
        // keymap. With fewer trips the keymap could still be missing when connect() returns.
        if (wl_display_roundtrip(m_display) < 0) {
            if (error)
                *error = u"The Wayland compositor closed the connection"_s;
            wl_display_disconnect(m_display);
            // Keeps the destructor from disconnecting a second time.
            m_display = nullptr;
            return false;
        }
    }
    m_offer.connected = true;
    // A snapshot that isn't written again, so offer() can be read from other threads without a
    // lock, while m_globals keeps changing on the connection's thread.
    for (auto it = m_globals.cbegin(); it != m_globals.cend(); ++it)
        m_offer.globals.insert(it.key(), it->version);
    // Non-blocking, so that draining it in run() can't hang when there is nothing to read.
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Set before the thread starts: run() treats a connection that isn't alive as broken and stops
    // reading events.
    m_alive = true;
    m_thread = std::thread([this] { run(); });
    return true;
}

// Stops the thread first, then frees the Wayland objects, which nobody else uses by then. It must
// not run on the connection's own thread, which can't join itself.
WaylandConnection::~WaylandConnection()
{
    if (m_thread.joinable()) {
        {
            // Under the same lock as the check in post(): a command is either queued before the
            // flag is set, and then still run by the last runCommands(), or refused.
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        wake();
        m_thread.join();
    }
    // Null when open() failed. The objects go before the display they belong to, and the cursor
    // surface before the theme that owns its buffer.
    if (m_display) {
        if (m_keyboard)
            wl_keyboard_destroy(m_keyboard);
        if (m_pointer)
            wl_pointer_destroy(m_pointer);
        if (m_cursorSurface)
            wl_surface_destroy(m_cursorSurface);
        if (m_cursorTheme)
            wl_cursor_theme_destroy(m_cursorTheme);
        if (m_cursorShm)
            wl_shm_destroy(m_cursorShm);
        if (m_cursorCompositor)
            wl_compositor_destroy(m_cursorCompositor);
        if (m_seat)
            wl_seat_destroy(m_seat);
        if (m_registry)
            wl_registry_destroy(m_registry);
        wl_display_disconnect(m_display);
    }
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

// Runs once for each global, during open() and again when the compositor adds one later. `name` is
// the registry's number for the global and is what binding and removal refer to.
void WaylandConnection::onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface,
                                 uint32_t version)
{
    auto *self = static_cast<WaylandConnection *>(data);
    const QString key = QString::fromLatin1(interface);
    // The first of several (seats, outputs) is the one used.
    if (!self->m_globals.contains(key))
        self->m_globals.insert(key, {name, version});
    if (key == "wl_seat"_L1 && !self->m_seat) {
        static const wl_seat_listener seatListener = {
            .capabilities = &WaylandConnection::onSeatCapabilities,
            .name = &WaylandConnection::onSeatName,
        };
        self->m_seatName = name;
        // The keyboard and pointer inherit the seat's version, so the cap of 5 also limits which
        // events their listeners can receive.
        self->m_seat = static_cast<wl_seat *>(
            wl_registry_bind(registry, name, &wl_seat_interface, std::min<uint32_t>(version, 5)));
        wl_seat_add_listener(self->m_seat, &seatListener, self);
    }
}

// The event carries the number but not the interface, hence the search by value. Removing a second
// output, say, finds nothing, as just the first was kept. When the kept one goes, bind() returns
// null for that interface; objects already bound and m_offer are left as they are.
void WaylandConnection::onGlobalRemove(void *data, wl_registry *, uint32_t name)
{
    auto *self = static_cast<WaylandConnection *>(data);
    for (auto it = self->m_globals.begin(); it != self->m_globals.end(); ++it) {
        if (it->name == name) {
            self->m_globals.erase(it);
            break;
        }
    }
}

// Comes again whenever the seat gains or loses a device. The keyboard is taken once, and for its
// keymap alone.
void WaylandConnection::onSeatCapabilities(void *data, wl_seat *seat, uint32_t capabilities)
{
    auto *self = static_cast<WaylandConnection *>(data);
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !self->m_keyboard) {
        // Each event needs a handler even when it is ignored: libwayland aborts on a null entry.
        static const wl_keyboard_listener keyboardListener = {
            .keymap = &WaylandConnection::onKeymap,
            .enter = [](void *, wl_keyboard *, uint32_t, wl_surface *, wl_array *) {},
            .leave = [](void *, wl_keyboard *, uint32_t, wl_surface *) {},
            .key = [](void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t) {},
            .modifiers = [](void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {},
            .repeat_info = [](void *, wl_keyboard *, int32_t, int32_t) {},
        };
        self->m_keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(self->m_keyboard, &keyboardListener, self);
    }
    // A headless seat gets its pointer only when a (virtual) one appears;
    // asking a seat that never had one is a protocol error.
    self->m_hadPointer = self->m_hadPointer || (capabilities & WL_SEAT_CAPABILITY_POINTER);
    // The pointer is taken when it exists and some surface is watched. watchPointer() makes the
    // same check for the case where the surface comes second.
    if (self->m_hadPointer && !self->m_pointer && !self->m_pointerSinks.isEmpty())
        self->takePointer();
}

// Requires a seat that has had a pointer. The handlers remember which watched surface the pointer
// is over, since motion and button events don't name one.
void WaylandConnection::takePointer()
{
    static const wl_pointer_listener pointerListener = {
        .enter = [](void *data, wl_pointer *, uint32_t serial, wl_surface *surface, wl_fixed_t x, wl_fixed_t y) {
            auto *self = static_cast<WaylandConnection *>(data);
            // Entering a surface nobody watches stores null, so deliverPointer() drops the events
            // until the next enter.
            self->m_pointerSurface = self->m_pointerSinks.contains(surface) ? surface : nullptr;
            if (self->m_pointerSurface)
                self->showArrow(serial);
            self->deliverPointer(PointerEvent::Kind::enter, wl_fixed_to_double(x), wl_fixed_to_double(y));
        },
        .leave = [](void *data, wl_pointer *, uint32_t, wl_surface *) {
            auto *self = static_cast<WaylandConnection *>(data);
            // Delivered before the surface is cleared, because deliverPointer() finds the sink
            // through it.
            self->deliverPointer(PointerEvent::Kind::leave);
            self->m_pointerSurface = nullptr;
        },
        .motion = [](void *data, wl_pointer *, uint32_t, wl_fixed_t x, wl_fixed_t y) {
            static_cast<WaylandConnection *>(data)->deliverPointer(PointerEvent::Kind::motion, wl_fixed_to_double(x),
                                                                   wl_fixed_to_double(y));
        },
        .button = [](void *data, wl_pointer *, uint32_t, uint32_t, uint32_t button, uint32_t state) {
            const auto kind = state == WL_POINTER_BUTTON_STATE_PRESSED ? PointerEvent::Kind::press
                                                                       : PointerEvent::Kind::release;
            // Button events carry no position, so x and y are 0 here; a sink that needs the place
            // keeps it from the last enter or motion.
            static_cast<WaylandConnection *>(data)->deliverPointer(kind, 0, 0, button);
        },
        .axis = [](void *, wl_pointer *, uint32_t, uint32_t, wl_fixed_t) {},
        .frame = [](void *, wl_pointer *) {},
        .axis_source = [](void *, wl_pointer *, uint32_t) {},
        .axis_stop = [](void *, wl_pointer *, uint32_t, uint32_t) {},
        .axis_discrete = [](void *, wl_pointer *, uint32_t, int32_t) {},
        .axis_value120 = [](void *, wl_pointer *, uint32_t, int32_t) {},
    };
    m_pointer = wl_seat_get_pointer(m_seat);
    wl_pointer_add_listener(m_pointer, &pointerListener, this);
}

// Needs the serial of the enter event, which the compositor checks before it accepts a cursor. The
// theme and surface are created on first use and reused on later enters.
void WaylandConnection::showArrow(uint32_t serial)
{
    // A surface that sets no cursor leaves its look to the compositor
    // (sway keeps the last one, others hide it): show the theme's arrow.
    if (!m_cursorSurface) {
        m_cursorCompositor = static_cast<wl_compositor *>(bind(&wl_compositor_interface, 4));
        m_cursorShm = static_cast<wl_shm *>(bind(&wl_shm_interface, 1));
        if (!m_cursorCompositor || !m_cursorShm)
            return;
        const QByteArray theme = qgetenv("XCURSOR_THEME");
        const int size = qEnvironmentVariableIntValue("XCURSOR_SIZE");
        // The size is 0 when the variable is unset or not a number, and 24 is used then.
        m_cursorTheme = wl_cursor_theme_load(theme.isEmpty() ? nullptr : theme.constData(), size > 0 ? size : 24,
                                             m_cursorShm);
        m_cursorSurface = wl_compositor_create_surface(m_cursorCompositor);
    }
    wl_cursor *arrow = m_cursorTheme ? wl_cursor_theme_get_cursor(m_cursorTheme, "left_ptr") : nullptr;
    if (!arrow || arrow->image_count == 0)
        return;
    // Just the first image is shown, so an animated cursor stands still.
    wl_cursor_image *image = arrow->images[0];
    wl_surface_attach(m_cursorSurface, wl_cursor_image_get_buffer(image), 0, 0);
    wl_surface_damage(m_cursorSurface, 0, 0, int32_t(image->width), int32_t(image->height));
    wl_surface_commit(m_cursorSurface);
    wl_pointer_set_cursor(m_pointer, serial, m_cursorSurface, int32_t(image->hotspot_x), int32_t(image->hotspot_y));
}

// Calls the sink directly on the connection's thread, so a slow sink holds up all event handling.
void WaylandConnection::deliverPointer(PointerEvent::Kind kind, double x, double y, quint32 button)
{
    const auto sink = m_pointerSinks.constFind(m_pointerSurface);
    if (m_pointerSurface && sink != m_pointerSinks.cend())
        (*sink)(PointerEvent{kind, x, y, button});
}

// A second call for the same surface replaces its sink.
void WaylandConnection::watchPointer(wl_surface *surface, PointerSink sink)
{
    m_pointerSinks.insert(surface, std::move(sink));
    if (!m_pointer && m_hadPointer)
        takePointer();
}

// Also forgets the surface if the pointer is over it, so events up to the next enter are dropped.
// The pointer itself is kept for other surfaces.
void WaylandConnection::unwatchPointer(wl_surface *surface)
{
    m_pointerSinks.remove(surface);
    if (m_pointerSurface == surface)
        m_pointerSurface = nullptr;
}

// Empty, but the seat sends this event from version 2 on and the listener needs an entry for it.
void WaylandConnection::onSeatName(void *, wl_seat *, const char *)
{
}

// Comes again when the keymap changes and replaces the stored text. The descriptor belongs to the
// receiver, so it is closed on every path, also for formats that aren't read.
void WaylandConnection::onKeymap(void *data, wl_keyboard *, uint32_t format, int32_t fd, uint32_t size)
{
    auto *self = static_cast<WaylandConnection *>(data);
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
        void *map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (map != MAP_FAILED) {
            // The text ends with a NUL that the keymap request's size counts.
            self->m_seatKeymap = QByteArray(static_cast<const char *>(map), qstrnlen(static_cast<const char *>(map), size));
            // The byte array holds its own copy by now.
            munmap(map, size);
        }
    }
    ::close(fd);
}

// The result is a new object that the caller casts and owns. With version 6 offered and a
// `maxVersion` of 4 it is bound at 4.
void *WaylandConnection::bind(const wl_interface *interface, quint32 maxVersion)
{
    const QString key = QString::fromLatin1(interface->name);
    const auto it = m_globals.constFind(key);
    if (it == m_globals.cend())
        return nullptr;
    return wl_registry_bind(m_registry, it->name, interface, std::min<uint32_t>(it->version, maxVersion));
}

quint32 WaylandConnection::boundVersion(const wl_interface *interface, quint32 maxVersion) const
{
    const auto it = m_globals.constFind(QString::fromLatin1(interface->name));
    return it == m_globals.cend() ? 0 : std::min<uint32_t>(it->version, maxVersion);
}

// Dispatches events while it waits, so handlers and pointer sinks may run before it returns.
bool WaylandConnection::roundtrip()
{
    if (!m_alive)
        return false;
    if (wl_display_roundtrip(m_display) < 0) {
        markBroken("roundtrip");
        return false;
    }
    return true;
}

bool WaylandConnection::flush()
{
    if (!m_alive)
        return false;
    // EAGAIN means the socket's buffer is full: wait up to 100 ms for room, then try again, until
    // all is sent or another error ends the connection.
    while (wl_display_flush(m_display) < 0) {
        if (errno != EAGAIN) {
            markBroken("flush");
            return false;
        }
        pollfd fd{wl_display_get_fd(m_display), POLLOUT, 0};
        ::poll(&fd, 1, 100);
    }
    return true;
}

// 12 s and 345,678,901 ns give 12345. The 32-bit value wraps to 0 after about 49.7 days, so
// compare times by their difference.
quint32 WaylandConnection::timestamp()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return quint32(quint64(now.tv_sec) * 1000 + quint64(now.tv_nsec) / 1000000);
}

void WaylandConnection::markBroken(const char *where)
{
    // The exchange lets just the first caller through, so a break noticed in several places is
    // logged once.
    if (!m_alive.exchange(false))
        return;
    const int code = wl_display_get_error(m_display);
    uint32_t protocolCode = 0;
    const wl_interface *interface = nullptr;
    uint32_t id = 0;
    // Details exist for protocol errors alone; otherwise `interface` stays null and the message
    // leaves them out.
    if (code == EPROTO)
        protocolCode = wl_display_get_protocol_error(m_display, &interface, &id);
    Log::app().error([&]() -> QString {
        QString message = u"The Wayland connection broke ("_s + QString::fromLatin1(where) + u"): "_s
            + QString::fromLocal8Bit(strerror(code));
        if (interface)
            message += u"; protocol error "_s + QString::number(protocolCode) + u" on "_s
                + QString::fromLatin1(interface->name) + u'@' + QString::number(id);
        return message;
    });
}

// True means queued, not that the connection still works: commands also run after a break and have
// to check for it themselves.
bool WaylandConnection::post(std::function<void()> work)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_quit || !m_thread.joinable())
            return false;
        m_commands.push_back(std::move(work));
    }
    wake();
    return true;
}

bool WaylandConnection::call(const std::function<void()> &work, std::chrono::milliseconds timeout)
{
    // Queueing here would make the thread wait for itself until the timeout.
    if (onThread()) {
        work();
        return true;
    }
    if (!m_thread.joinable())
        return false;
    // Shared with the queued command, which may finish after this call has timed out and returned.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    // The work is copied: a call that timed out must not leave the thread
    // with a reference into the caller's stack.
    auto shared = std::make_shared<std::function<void()>>(work);
    // Set on timeout: a command that hasn't started by then skips the work, while one already
    // running goes on to its end.
    auto abandoned = std::make_shared<std::atomic<bool>>(false);
    const bool posted = post([shared, done, abandoned] {
        if (!*abandoned)
            (*shared)();
        done->set_value();
    });
    if (!posted)
        return false;
    if (finished.wait_for(timeout) == std::future_status::ready)
        return true;
    *abandoned = true;
    return false;
}

// Adds to the eventfd's counter, which ends the poll() in run(). Several wakes before the next
// read merge into one, which is enough because runCommands() empties the whole queue.
void WaylandConnection::wake()
{
    if (m_wakeFd < 0)
        return;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}

// Runs commands in the order they were posted, including those added meanwhile.
void WaylandConnection::runCommands()
{
    for (;;) {
        std::function<void()> command;
        {
            // The lock is released before the command runs, so that a command may itself call
            // post().
            std::lock_guard lock(m_mutex);
            if (m_commands.empty())
                return;
            command = std::move(m_commands.front());
            m_commands.pop_front();
        }
        command();
    }
}

// Each pass runs the queued commands, sends requests, sleeps until the display or a wake needs
// attention, then dispatches what arrived.
void WaylandConnection::run()
{
    m_threadId = std::this_thread::get_id();
    const int displayFd = wl_display_get_fd(m_display);
    while (!m_quit) {
        // Must come before the read is prepared: a roundtrip() inside a command reads the display
        // itself and would wait on a read this thread had already announced.
        runCommands();
        if (!m_alive) {
            // Keep answering commands (they find the connection dead) until quit.
            pollfd wakeOnly{m_wakeFd, POLLIN, 0};
            ::poll(&wakeOnly, 1, -1);
            // Resets the counter; otherwise the next poll() would return at once and the loop
            // would spin.
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(m_wakeFd, &count, sizeof count);
            continue;
        }
        // Preparing fails while undispatched events are queued, so those are handled first. After
        // success, each path must end in a read or a cancel.
        while (wl_display_prepare_read(m_display) != 0) {
            if (wl_display_dispatch_pending(m_display) < 0) {
                markBroken("dispatch");
                break;
            }
        }
        // No read is prepared when the dispatch above failed, so there is nothing to cancel.
        if (!m_alive)
            continue;
        // Requests made by commands and handlers would otherwise stay unsent while the thread
        // sleeps.
        if (wl_display_flush(m_display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(m_display);
            markBroken("flush");
            continue;
        }
        // A command posted since runCommands() has already raised the wake descriptor, so poll()
        // returns immediately and the command isn't left waiting.
        pollfd fds[2] = {{displayFd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, -1);
        // Hang-ups and errors also go to the read, which fails and reports the break.
        if (ready > 0 && (fds[0].revents & (POLLIN | POLLERR | POLLHUP))) {
            if (wl_display_read_events(m_display) < 0) {
                markBroken("read");
                continue;
            }
        } else {
            wl_display_cancel_read(m_display);
        }
        if (fds[1].revents & POLLIN) {
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(m_wakeFd, &count, sizeof count);
        }
        // The read above just queues events; their handlers run here.
        if (wl_display_dispatch_pending(m_display) < 0)
            markBroken("dispatch");
    }
    // Commands posted before the end still run (they find what is left).
    runCommands();
    // Cleared after the last commands, so a call() made inside one of them still runs in place.
    m_threadId = std::thread::id();
}
