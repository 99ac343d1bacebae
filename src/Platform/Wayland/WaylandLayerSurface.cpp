// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Wayland/WaylandLayerSurface.h"

#include "Core/Logging/Log.h"

#include "wlr-layer-shell-unstable-v1-client.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <list>

using namespace Qt::StringLiterals;

namespace {

// Frames waiting for the compositor beyond this many are dropped (the
// newest is kept and shown once a buffer comes back).
constexpr std::size_t maxBuffers = 4;

/// One frame's worth of shared memory, handed to the compositor.
struct ShmBuffer {
    wl_buffer *buffer = nullptr;
    void *data = nullptr;
    std::size_t bytes = 0;
    QSize size;
    // True from attaching until the compositor's release event. In between the compositor may read
    // the memory, so it must be neither rewritten nor dropped for its size.
    bool busy = false;

    ~ShmBuffer()
    {
        if (buffer)
            wl_buffer_destroy(buffer);
        if (data)
            munmap(data, bytes);
    }
};

// Destroys `object` with `destroy` when there is one, and forgets it.
template<typename T>
void release(T *&object, void (*destroy)(T *))
{
    if (object)
        destroy(object);
    object = nullptr;
}

void destroyShell(zwlr_layer_shell_v1 *shell)
{
    // The shell's destroy request exists from version 3 on.
    if (zwlr_layer_shell_v1_get_version(shell) >= 3)
        zwlr_layer_shell_v1_destroy(shell);
    else
        wl_proxy_destroy(reinterpret_cast<wl_proxy *>(shell));
}

} // namespace

// The surface's side on the connection's thread. map() creates the layer surface and stores the
// first frame, the configure event allows drawing, and showPending() copies the newest frame into
// a free buffer. If none is free, the frame waits in `pending` until a release event calls
// showPending() again.
struct WaylandLayerSurface::State {
    WaylandConnection &connection;
    QObject *owner;
    QByteArray name;
    wl_compositor *compositor = nullptr;
    wl_shm *shm = nullptr;
    zwlr_layer_shell_v1 *shell = nullptr;
    wl_surface *surface = nullptr;
    zwlr_layer_surface_v1 *layer = nullptr;
    // A list, because freeBuffer() hands out pointers to its entries and these must survive the
    // adding or removal of others.
    std::list<ShmBuffer> buffers;
    QImage pending; // the newest frame not yet on screen
    QSize size; // logical pixels
    int scale = 1;
    QPoint offset;
    QRegion inputRegion;
    // Attaching a buffer before the first configure is a protocol error, so showPending() waits
    // for this.
    bool configured = false;

    State(WaylandConnection &connection, QObject *owner, QByteArray name)
        : connection(connection), owner(owner), name(std::move(name))
    {
    }

    void bindGlobals()
    {
        // Version 4 brings the surface's damage_buffer request, which showPending() uses.
        compositor = static_cast<wl_compositor *>(connection.bind(&wl_compositor_interface, 4));
        shm = static_cast<wl_shm *>(connection.bind(&wl_shm_interface, 1));
        shell = static_cast<zwlr_layer_shell_v1 *>(connection.bind(&zwlr_layer_shell_v1_interface, 3));
    }

    bool available() const { return compositor && shm && shell; }

    // Dependent objects go before the globals that made them. Afterwards available() is false, so
    // a late map() would do nothing.
    void tearDown()
    {
        unmap();
        buffers.clear();
        release(shell, destroyShell);
        release(shm, wl_shm_destroy);
        release(compositor, wl_compositor_destroy);
        connection.flush();
    }

    void map(const QImage &frame)
    {
        // Keeps to one layer surface at a time; unmap() clears `layer` and makes room for the
        // next.
        if (!available() || layer)
            return;
        static const zwlr_layer_surface_v1_listener listener = {
            .configure = [](void *data, zwlr_layer_surface_v1 *layer, uint32_t serial, uint32_t, uint32_t) {
                auto *self = static_cast<State *>(data);
                // The acknowledgement has to come before the commit that answers this configure,
                // which showPending() may make right away.
                zwlr_layer_surface_v1_ack_configure(layer, serial);
                self->configured = true;
                self->showPending();
            },
            .closed = [](void *data, zwlr_layer_surface_v1 *) {
                auto *self = static_cast<State *>(data);
                self->unmap();
                // This runs on the connection's thread. The queued call emits the signal on the
                // owner's thread, and Qt drops it if the owner is destroyed first.
                QMetaObject::invokeMethod(self->owner, [owner = self->owner] {
                    Q_EMIT static_cast<WaylandLayerSurface *>(owner)->closed();
                }, Qt::QueuedConnection);
            },
        };
        surface = wl_compositor_create_surface(compositor);
        // With no output named, the compositor chooses one.
        layer = zwlr_layer_shell_v1_get_layer_surface(shell, surface, nullptr, ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY,
                                                      name.constData());
        zwlr_layer_surface_v1_add_listener(layer, &listener, this);
        // The protocol counts in logical pixels: a 600×200 frame with a device pixel ratio of 2
        // asks for 300×100.
        size = frame.deviceIndependentSize().toSize();
        zwlr_layer_surface_v1_set_size(layer, uint32_t(size.width()), uint32_t(size.height()));
        // Margins work only on anchored edges, so this corner is what lets applyOffset() place the
        // surface.
        zwlr_layer_surface_v1_set_anchor(layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
        // Placed from the output's own corner, over any panel's reserved edge.
        zwlr_layer_surface_v1_set_exclusive_zone(layer, -1);
        zwlr_layer_surface_v1_set_keyboard_interactivity(layer, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
        applyOffset();
        applyInputRegion();
        connection.watchPointer(surface, [this](const WaylandConnection::PointerEvent &event) {
            QMetaObject::invokeMethod(owner, [owner = owner, event] {
                Q_EMIT static_cast<WaylandLayerSurface *>(owner)->pointerEvent(event);
            }, Qt::QueuedConnection);
        });
        pending = frame;
        // The first commit carries no buffer: the compositor answers with a
        // configure, after which frames may be attached.
        wl_surface_commit(surface);
        connection.flush();
    }

    void unmap()
    {
        // Pointer events are stopped while the surface still exists to identify the watch.
        if (surface)
            connection.unwatchPointer(surface);
        // The layer role has to be destroyed before its wl_surface.
        release(layer, zwlr_layer_surface_v1_destroy);
        release(surface, wl_surface_destroy);
        configured = false;
        // A new wl_surface starts with buffer scale 1. Keeping the old value would make
        // showPending() skip the request the next surface needs. The buffers stay and can be used
        // again.
        scale = 1;
        pending = QImage();
        connection.flush();
    }

    void present(const QImage &frame)
    {
        // Also true after the compositor closed the surface, when the owner may still be sending
        // frames.
        if (!layer)
            return;
        // Replaces a frame that is still waiting, so a slow compositor skips to the newest one and
        // no queue builds up.
        pending = frame;
        showPending();
    }

    void showPending()
    {
        if (!configured || pending.isNull())
            return;
        ShmBuffer *buffer = freeBuffer(pending.size());
        if (!buffer)
            return; // shown when the compositor gives a buffer back
        // Wayland's ARGB8888 holds premultiplied alpha, which is this format; the copy below
        // relies on equal pixel layout and size.
        const QImage source = pending.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage target(static_cast<uchar *>(buffer->data), buffer->size.width(), buffer->size.height(),
                      QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < source.height(); ++y)
            memcpy(target.scanLine(y), source.constScanLine(y), std::size_t(source.bytesPerLine()));
        // Marks the frame as taken, so the next buffer release does not draw it again.
        pending = QImage();
        if (source.deviceIndependentSize().toSize() != size) {
            size = source.deviceIndependentSize().toSize();
            zwlr_layer_surface_v1_set_size(layer, uint32_t(size.width()), uint32_t(size.height()));
        }
        // Frames drawn for a scaled output carry as many pixels more.
        const int frameScale = std::max(1, qRound(source.devicePixelRatio()));
        // At a ratio of 2 the buffer scale becomes 2, and the compositor shows a 600×200 buffer as
        // 300×100. Below 1 the scale stays 1, the smallest the protocol accepts.
        if (frameScale != scale) {
            scale = frameScale;
            wl_surface_set_buffer_scale(surface, scale);
        }
        buffer->busy = true;
        // Size, scale, buffer and damage are all pending state that the one commit applies
        // together, so no frame appears at the wrong size.
        wl_surface_attach(surface, buffer->buffer, 0, 0);
        wl_surface_damage_buffer(surface, 0, 0, source.width(), source.height());
        wl_surface_commit(surface);
        connection.flush();
    }

    ShmBuffer *freeBuffer(QSize wanted)
    {
        // Buffers of another size are dropped once the compositor let go of them.
        buffers.remove_if([&](const ShmBuffer &buffer) { return !buffer.busy && buffer.size != wanted; });
        for (ShmBuffer &buffer : buffers)
            if (!buffer.busy)
                return &buffer;
        // Busy buffers of an earlier size count as well. With four still held, the caller gets
        // null and the frame stays pending.
        if (buffers.size() >= maxBuffers)
            return nullptr;
        return newBuffer(wanted);
    }

    ShmBuffer *newBuffer(QSize wanted)
    {
        // Four bytes per pixel: 300×100 gives rows of 1,200 bytes and 120,000 bytes in all.
        const int stride = wanted.width() * 4;
        const std::size_t bytes = std::size_t(stride) * std::size_t(wanted.height());
        const int fd = memfd_create("quenvo-layer-surface", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, off_t(bytes)) != 0) {
            if (fd >= 0)
                ::close(fd);
            Log::ui().error(u"Floating display: no shared memory for a frame"_s);
            return nullptr;
        }
        void *data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (data == MAP_FAILED) {
            ::close(fd);
            return nullptr;
        }
        ShmBuffer &buffer = buffers.emplace_back();
        buffer.data = data;
        buffer.bytes = bytes;
        buffer.size = wanted;
        wl_shm_pool *pool = wl_shm_create_pool(shm, fd, int32_t(bytes));
        buffer.buffer = wl_shm_pool_create_buffer(pool, 0, wanted.width(), wanted.height(), stride,
                                                  WL_SHM_FORMAT_ARGB8888);
        // The wl_buffer keeps the pool's memory alive, and our mapping does not need the
        // descriptor, so both can go at once.
        wl_shm_pool_destroy(pool);
        ::close(fd);
        static const wl_buffer_listener listener = {
            .release = [](void *data, wl_buffer *released) {
                auto *self = static_cast<State *>(data);
                for (ShmBuffer &buffer : self->buffers)
                    if (buffer.buffer == released)
                        buffer.busy = false;
                // A frame that found no free buffer is shown now; without one waiting this does
                // nothing.
                self->showPending();
            },
        };
        wl_buffer_add_listener(buffer.buffer, &listener, this);
        return &buffer;
    }

    void applyOffset()
    {
        if (!layer)
            return;
        // The order is top, right, bottom, left: an offset of (40, 25) gives a top margin of 25
        // and a left margin of 40.
        zwlr_layer_surface_v1_set_margin(layer, offset.y(), 0, 0, offset.x());
    }

    void applyInputRegion()
    {
        if (!surface)
            return;
        // The compositor copies the region when it is set, so it can be destroyed right after. An
        // empty one lets all pointer input through to what lies below.
        wl_region *region = wl_compositor_create_region(compositor);
        for (const QRect &rect : inputRegion)
            wl_region_add(region, rect.x(), rect.y(), rect.width(), rect.height());
        wl_surface_set_input_region(surface, region);
        wl_region_destroy(region);
    }

    // Margins and the input region take effect with the surface's next commit.
    void commit()
    {
        if (!surface)
            return;
        wl_surface_commit(surface);
        connection.flush();
    }
};

WaylandLayerSurface::WaylandLayerSurface(std::shared_ptr<WaylandConnection> connection, const QString &name)
    : m_connection(std::move(connection))
{
    if (!m_connection)
        return;
    auto state = std::make_shared<State>(*m_connection, this, name.toUtf8());
    // The state is kept only when the binding ran, so the other methods can take a null m_state as
    // unavailable.
    if (m_connection->call([state] { state->bindGlobals(); }))
        m_state = std::move(state);
}

WaylandLayerSurface::~WaylandLayerSurface()
{
    // A call, not a post, because the state refers back to this object and to the connection.
    if (m_state)
        m_connection->call([state = m_state] { state->tearDown(); });
}

bool WaylandLayerSurface::isAvailable() const
{
    if (!m_state || !m_connection->alive())
        return false;
    // The globals belong to the connection's thread, so the question is put there too.
    bool available = false;
    m_connection->call([&] { available = m_state->available(); });
    return available;
}

void WaylandLayerSurface::show(const QImage &frame, QPoint offset, const QRegion &inputRegion)
{
    if (!m_state || frame.isNull())
        return;
    // Kept on the caller's side, so present() can drop frames for a hidden surface without posting
    // them.
    m_shown = true;
    m_offset = offset;
    // Offset and region are stored first because map() applies both before its first commit.
    m_connection->post([state = m_state, frame, offset, inputRegion] {
        state->offset = offset;
        state->inputRegion = inputRegion;
        state->map(frame);
    });
}

void WaylandLayerSurface::hide()
{
    m_shown = false;
    if (m_state)
        m_connection->post([state = m_state] { state->unmap(); });
}

void WaylandLayerSurface::present(const QImage &frame)
{
    if (m_state && m_shown && !frame.isNull())
        m_connection->post([state = m_state, frame] { state->present(frame); });
}

void WaylandLayerSurface::move(QPoint offset)
{
    m_offset = offset;
    // While nothing is mapped only the offset is stored, as applyOffset() and commit() return
    // early.
    if (m_state)
        m_connection->post([state = m_state, offset] {
            state->offset = offset;
            state->applyOffset();
            state->commit();
        });
}

void WaylandLayerSurface::setInputRegion(const QRegion &region)
{
    // The commit carries no new buffer, so the frame on screen stays while the region changes.
    if (m_state)
        m_connection->post([state = m_state, region] {
            state->inputRegion = region;
            state->applyInputRegion();
            state->commit();
        });
}
