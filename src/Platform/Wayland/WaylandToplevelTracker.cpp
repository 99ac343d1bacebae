// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Wayland/WaylandToplevelTracker.h"

#include "Core/Logging/Log.h"
#include "Platform/Wayland/WaylandConnection.h"
#include "Platform/Xdg/DesktopEntryLookup.h"
#include "Platform/Xdg/IconThemeLookup.h"

#include "wlr-foreign-toplevel-management-unstable-v1-client.h"

#include <wayland-client.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMutexLocker>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Keeps a list of the compositor's windows from foreign-toplevel events and turns it into
// application identities on request. Events gather in a handle's pending Window, "done" copies
// that to shown, and publish() rebuilds the mutex-guarded list that windows() and activeApp() copy
// on the caller's thread. The protocol objects belong to the connection's thread, so set-up,
// activation and teardown go through call() or post(). Focus changes travel back as a queued
// signal. WaylandRunningApplications turns such identities into entries with a name and an icon.
struct Window {
    quint32 id = 0;
    QString appId;
    QString title;
    bool activated = false;
};

// The desktop-file name has to match exactly, the application and program names in any case. An
// empty id returns early, since it would compare equal to an unset application name.
bool isOwnAppId(const QString &appId)
{
    if (appId.isEmpty())
        return false;
    // Qt names its Wayland windows after the desktop-file name and its X11
    // windows (WM_CLASS) after the program.
    const QString desktopName = QGuiApplication::desktopFileName();
    if (!desktopName.isEmpty() && appId == desktopName)
        return true;
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return appId.compare(QCoreApplication::applicationName(), Qt::CaseInsensitive) == 0
        || (!program.isEmpty() && appId.compare(program, Qt::CaseInsensitive) == 0);
}

} // namespace

/// Lives on the connection's thread, except the window list behind `mutex`.
struct WaylandToplevelTracker::State {
    // Title, app id and state arrive as separate events; keeping two copies means readers don't
    // see a half-applied update.
    struct Handle {
        Window shown;   // as of the last "done"
        Window pending; // changes since
        // The listeners receive only the Handle as their data, so this is their way back to the
        // shared state.
        State *state = nullptr;
    };

    WaylandConnection *connection = nullptr;
    zwlr_foreign_toplevel_manager_v1 *manager = nullptr;
    QHash<zwlr_foreign_toplevel_handle_v1 *, Handle *> handles;
    // QHash keeps no order, so arrival order is held here; activate() in the tracker relies on it
    // to find the newest window.
    QList<zwlr_foreign_toplevel_handle_v1 *> order;
    // Starts at 1 because the tracker's activate() uses 0 for "no window".
    quint32 nextId = 1;
    std::function<void()> changed; // queued to the main thread by its owner

    mutable QMutex mutex;
    QList<Window> windows; // in order, under `mutex`
    // Atomic because the connection's thread writes it while isAvailable() reads it from another
    // thread without the mutex.
    std::atomic<bool> available = false;

    // Must run on the connection's thread, which the tracker's destructor arranges. The Handle
    // objects are owned by the hash and freed here; those of closed windows have already left it.
    ~State()
    {
        for (auto it = handles.cbegin(); it != handles.cend(); ++it) {
            zwlr_foreign_toplevel_handle_v1_destroy(it.key());
            delete it.value();
        }
        if (manager)
            zwlr_foreign_toplevel_manager_v1_destroy(manager);
    }

    bool setUp(WaylandConnection &wayland)
    {
        connection = &wayland;
        manager = static_cast<zwlr_foreign_toplevel_manager_v1 *>(
            wayland.bind(&zwlr_foreign_toplevel_manager_v1_interface, 3));
        if (!manager)
            return false;
        // Static because libwayland keeps the pointer to the listener table rather than a copy, so
        // the table must outlive the proxy.
        static const zwlr_foreign_toplevel_manager_v1_listener managerListener = {
            .toplevel = &State::onToplevel,
            .finished =
                [](void *data, zwlr_foreign_toplevel_manager_v1 *) {
                    static_cast<State *>(data)->available = false;
                },
        };
        // Added before the roundtrip, which can already deliver the first windows.
        zwlr_foreign_toplevel_manager_v1_add_listener(manager, &managerListener, this);
        available = wayland.roundtrip();
        return available;
    }

    static void onToplevel(void *data, zwlr_foreign_toplevel_manager_v1 *, zwlr_foreign_toplevel_handle_v1 *handle)
    {
        static const zwlr_foreign_toplevel_handle_v1_listener handleListener = {
            .title =
                [](void *data, zwlr_foreign_toplevel_handle_v1 *, const char *title) {
                    static_cast<Handle *>(data)->pending.title = QString::fromUtf8(title);
                },
            .app_id =
                [](void *data, zwlr_foreign_toplevel_handle_v1 *, const char *appId) {
                    static_cast<Handle *>(data)->pending.appId = QString::fromUtf8(appId);
                },
            .output_enter = [](void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {},
            .output_leave = [](void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {},
            .state =
                [](void *data, zwlr_foreign_toplevel_handle_v1 *, wl_array *states) {
                    auto *handle = static_cast<Handle *>(data);
                    // Each state event carries the full set of states, so a window that lost focus
                    // is recognised by "activated" missing from the array.
                    handle->pending.activated = false;
                    const auto *values = static_cast<const uint32_t *>(states->data);
                    // The array's size is in bytes: 8 bytes hold two states.
                    for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i)
                        if (values[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED)
                            handle->pending.activated = true;
                },
            .done =
                [](void *data, zwlr_foreign_toplevel_handle_v1 *) {
                    auto *handle = static_cast<Handle *>(data);
                    // Compared before shown is overwritten. A new app id on the focused window
                    // counts as a change of active application; a new title alone does not.
                    const bool activationChanged = handle->pending.activated != handle->shown.activated
                        || (handle->pending.activated && handle->pending.appId != handle->shown.appId);
                    handle->shown = handle->pending;
                    handle->state->publish(activationChanged);
                },
            .closed =
                [](void *data, zwlr_foreign_toplevel_handle_v1 *toplevel) {
                    auto *handle = static_cast<Handle *>(data);
                    State *state = handle->state;
                    // Read before the Handle is deleted, because closing the focused window also
                    // changes the active application.
                    const bool wasActive = handle->shown.activated;
                    state->handles.remove(toplevel);
                    state->order.removeAll(toplevel);
                    zwlr_foreign_toplevel_handle_v1_destroy(toplevel);
                    delete handle;
                    state->publish(wasActive);
                },
            .parent = [](void *, zwlr_foreign_toplevel_handle_v1 *, zwlr_foreign_toplevel_handle_v1 *) {},
        };
        auto *state = static_cast<State *>(data);
        auto *entry = new Handle;
        entry->state = state;
        // Both copies get the id: "done" replaces shown as a whole, so an id set only in shown
        // would be lost.
        entry->pending.id = entry->shown.id = state->nextId++;
        state->handles.insert(handle, entry);
        state->order.append(handle);
        zwlr_foreign_toplevel_handle_v1_add_listener(handle, &handleListener, entry);
    }

    // Runs on the connection's thread. The list is built before the lock is taken, so readers wait
    // only for the assignment, and it is replaced even when the focus stayed the same.
    void publish(bool activationChanged)
    {
        QList<Window> list;
        for (zwlr_foreign_toplevel_handle_v1 *handle : std::as_const(order))
            list.append(handles.value(handle)->shown);
        {
            QMutexLocker lock(&mutex);
            windows = list;
        }
        // Called after the lock is released; empty once the tracker's destructor has cleared it.
        if (activationChanged && changed)
            changed();
    }

    // False when no window has the id or there is no seat, which the request needs. True means the
    // request was flushed, not that the compositor gave the window focus.
    bool activate(quint32 id)
    {
        for (zwlr_foreign_toplevel_handle_v1 *handle : std::as_const(order)) {
            if (handles.value(handle)->shown.id != id || !connection->seat())
                continue;
            zwlr_foreign_toplevel_handle_v1_activate(handle, connection->seat());
            return connection->flush();
        }
        return false;
    }
};

WaylandToplevelTracker::WaylandToplevelTracker(std::shared_ptr<WaylandConnection> connection, QObject *parent)
    : ActiveAppTracker(parent)
    , m_connection(std::move(connection))
    , m_state(std::make_shared<State>())
{
    if (!m_connection)
        return;
    QPointer self(this);
    // Set before setUp(), whose roundtrip can already publish. It runs on the connection's thread;
    // the queued call emits the signal on the tracker's own thread.
    m_state->changed = [self] {
        QMetaObject::invokeMethod(
            self, [self] {
                if (self)
                    Q_EMIT self->activeAppChanged();
            },
            Qt::QueuedConnection);
    };
    bool ready = false;
    m_connection->call([&] { ready = m_state->setUp(*m_connection); });
    if (ready)
        Log::insertion().info(u"Wayland window list (foreign toplevel) ready."_s);
    else
        Log::insertion().error(u"The compositor lists no windows to Quenvo (foreign toplevel)."_s);
}

WaylandToplevelTracker::~WaylandToplevelTracker()
{
    if (!m_connection)
        return;
    // No notification may reach this object once it is gone.
    m_connection->call([state = m_state] { state->changed = nullptr; });
    // Hands over the tracker's reference, so that ~State destroys the protocol objects on the
    // connection's thread.
    m_connection->post([state = std::move(m_state)]() mutable { state.reset(); });
}

bool WaylandToplevelTracker::isAvailable() const
{
    return m_connection && m_connection->alive() && m_state->available;
}

// An own window takes this process's id and desktop-file name. Other ids are looked up as a
// desktop-file id first, then by window class; if neither matches, desktopFileId stays empty and
// the app id serves as the display name.
AppIdentity WaylandToplevelTracker::identify(const QString &appId, const QString &title)
{
    Q_UNUSED(title);
    AppIdentity app;
    app.wmClass = appId;
    app.wmInstance = appId;
    if (isOwnAppId(appId)) {
        app.pid = QCoreApplication::applicationPid();
        app.desktopFileId = QGuiApplication::desktopFileName();
    }
    if (app.desktopFileId.isEmpty() && !appId.isEmpty()) {
        // Wayland app ids are usually the desktop-file id; XWayland ones are
        // the WM_CLASS, which a StartupWMClass may name.
        DesktopEntryLookup::Entry entry = m_entries.byId(appId);
        if (entry.id.isEmpty())
            entry = m_entries.find(appId, appId);
        app.desktopFileId = entry.id;
        app.displayName = entry.name;
    } else if (!app.desktopFileId.isEmpty()) {
        app.displayName = m_entries.byId(app.desktopFileId).name;
    }
    if (app.displayName.isEmpty())
        app.displayName = appId;
    return app;
}

QList<AppIdentity> WaylandToplevelTracker::windows()
{
    QList<Window> list;
    {
        // Only the copy is made under the lock, so the desktop-entry lookups below don't hold up
        // publish().
        QMutexLocker lock(&m_state->mutex);
        list = m_state->windows;
    }
    QList<AppIdentity> apps;
    for (const Window &window : std::as_const(list)) {
        AppIdentity app = identify(window.appId, window.title);
        app.windowId = window.id;
        apps.append(app);
    }
    return apps;
}

std::optional<AppIdentity> WaylandToplevelTracker::activeApp()
{
    if (!isAvailable())
        return std::nullopt;
    std::optional<Window> active;
    {
        QMutexLocker lock(&m_state->mutex);
        // There is no early exit: if several windows are activated, the last in the compositor's
        // order wins.
        for (const Window &window : std::as_const(m_state->windows))
            if (window.activated)
                active = window;
    }
    if (!active)
        return std::nullopt;
    AppIdentity app = identify(active->appId, active->title);
    app.windowId = active->id;
    return app;
}

// With windows 2, 5 and 7, where 5 and 7 share an identifier, a request for their closed window 3
// targets 7: the loop runs oldest first and the last match stays.
bool WaylandToplevelTracker::activate(const AppIdentity &app)
{
    if (!isAvailable())
        return false;
    // The window itself, else (it is gone) the newest other window of the application.
    const QList<AppIdentity> all = windows();
    quint32 target = 0;
    for (const AppIdentity &window : all)
        if (window.windowId == app.windowId && app.windowId != 0)
            target = window.windowId;
    const QString identifier = app.identifier();
    if (target == 0 && !identifier.isEmpty())
        for (const AppIdentity &window : all)
            if (window.identifier() == identifier)
                target = window.windowId;
    if (target == 0)
        return false;
    bool done = false;
    // call() has to finish before returning, since the function writes to a local variable by
    // reference.
    m_connection->call([&] { done = m_state->activate(target); });
    return done;
}

WaylandRunningApplications::WaylandRunningApplications(Windows windows)
    : m_windows(std::move(windows))
{
}

// Windows without an identifier and those of this process are skipped. An application with two
// windows is added twice before tidy() gets the list.
QList<RunningApp> WaylandRunningApplications::list()
{
    DesktopEntryLookup entries;
    const IconThemeLookup icons;
    QList<RunningApp> apps;
    for (const AppIdentity &identity : m_windows()) {
        const QString id = identity.identifier();
        if (id.isEmpty() || identity.pid == QCoreApplication::applicationPid())
            continue;
        const QString icon = identity.desktopFileId.isEmpty() ? QString() : entries.byId(identity.desktopFileId).icon;
        apps << RunningApp{id, identity.displayName, icon.isEmpty() ? QString() : icons.find(icon)};
    }
    return tidy(apps);
}
