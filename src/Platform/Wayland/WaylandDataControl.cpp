// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Wayland/WaylandDataControl.h"

#include "Core/Logging/Log.h"
#include "Platform/Wayland/WaylandConnection.h"

#include "wlr-data-control-unstable-v1-client.h"

#include <wayland-client.h>

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// The names text goes by: the MIME types Wayland applications ask for, and
// the X11 targets XWayland's bridge and older toolkits ask for.
const QStringList textFormats = {u"text/plain;charset=utf-8"_s, u"text/plain"_s, u"UTF8_STRING"_s, u"STRING"_s,
                                 u"TEXT"_s};
// Added by writeText() for a transient paste and stripped again by snapshot(), so a later
// restore() of our own contents does not carry it.
const QString transientHint = u"x-kde-passwordManagerHint"_s;

// Writes everything, then closes. A reader that gave up ends it (EPIPE; the
// connection's thread blocks SIGPIPE).
void writeAll(int fd, const QByteArray &data)
{
    // write() may take only part of the data, as when a pipe is nearly full, so the loop goes on
    // from the first byte not yet taken. Empty data skips the loop, and the reader sees an
    // immediate end of file.
    qsizetype offset = 0;
    while (offset < data.size()) {
        const ssize_t written = ::write(fd, data.constData() + offset, size_t(data.size() - offset));
        if (written < 0) {
            // A signal that interrupts the call is no failure: the same bytes are tried again.
            // After another error the loop ends, but the descriptor is still closed, or the reader
            // would wait for an end that never comes.
            if (errno == EINTR)
                continue;
            break;
        }
        offset += written;
    }
    ::close(fd);
}

} // namespace

/// Lives on the connection's thread (its members are touched there only,
/// except the atomics).
struct WaylandDataControl::State {
    // The MIME types of one offer, gathered one event at a time by onDataOffer()'s listener and
    // read by snapshot().
    struct Offer {
        QStringList formats;
    };
    // One set of contents that we offer to other applications. It is created by offer() and
    // deleted by dropSource(), either once the compositor cancels it or when the state goes while
    // it still holds the selection.
    struct Source {
        zwlr_data_control_source_v1 *source = nullptr;
        ClipboardSnapshot contents;
        // Shared with Side::ownReads, so the counter can still be loaded after a cancelled source
        // has been deleted.
        std::shared_ptr<std::atomic<quint64>> reads = std::make_shared<std::atomic<quint64>>(0);
        Selection selection = Selection::clipboard;
        State *state = nullptr;
    };
    struct Side {
        zwlr_data_control_offer_v1 *offer = nullptr; // the selection now, another's or ours
        Source *own = nullptr;                       // ours while it holds the selection
        // Atomic because changeCount() loads it directly from the caller's thread, without going
        // through the connection.
        std::atomic<quint64> changes = 0;
        std::shared_ptr<std::atomic<quint64>> ownReads; // reads of the last text we wrote
    };

    WaylandConnection *connection = nullptr;
    zwlr_data_control_manager_v1 *manager = nullptr;
    zwlr_data_control_device_v1 *device = nullptr;
    quint32 version = 0;
    // Holds the offers that were announced and not yet destroyed. snapshot() reads an offer only
    // while it is listed here.
    QHash<zwlr_data_control_offer_v1 *, Offer> offers;
    Side sides[2];
    std::atomic<bool> available = false;

    // The clipboard is index 0 and the primary selection index 1; the two sides share the device
    // but nothing else.
    Side &side(Selection selection) { return sides[selection == Selection::clipboard ? 0 : 1]; }

    // Protocol objects go in reverse order of dependence: sources and offers first, then the
    // device, then the manager that created it. Each may be missing when setUp() stopped early. It
    // sends requests, so the last reference has to be released on the connection's thread.
    ~State()
    {
        for (Side &s : sides)
            if (s.own)
                dropSource(s.own);
        for (auto it = offers.cbegin(); it != offers.cend(); ++it)
            zwlr_data_control_offer_v1_destroy(it.key());
        if (device)
            zwlr_data_control_device_v1_destroy(device);
        if (manager)
            zwlr_data_control_manager_v1_destroy(manager);
    }

    // Deletes the memory with the protocol object, which stops further events from reaching the
    // listener with a dangling Source. Callers must clear or replace Side::own themselves if the
    // side is used afterwards.
    static void dropSource(Source *source)
    {
        zwlr_data_control_source_v1_destroy(source->source);
        delete source;
    }

    // Binds the manager, creates the seat's data device and waits for its first events. On false,
    // whatever was bound stays in the members for the destructor to destroy.
    bool setUp(WaylandConnection &wayland)
    {
        connection = &wayland;
        version = wayland.boundVersion(&zwlr_data_control_manager_v1_interface, 2);
        manager = static_cast<zwlr_data_control_manager_v1 *>(wayland.bind(&zwlr_data_control_manager_v1_interface, 2));
        if (!manager || !wayland.seat())
            return false;
        static const zwlr_data_control_device_v1_listener deviceListener = {
            .data_offer = &State::onDataOffer,
            .selection =
                [](void *data, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *offer) {
                    static_cast<State *>(data)->selectionChanged(Selection::clipboard, offer);
                },
            .finished =
                [](void *data, zwlr_data_control_device_v1 *) {
                    auto *state = static_cast<State *>(data);
                    Log::insertion().error(u"The compositor ended Quenvo's clipboard access."_s);
                    // Stops offer() from sending requests to a finished device, and makes
                    // isAvailable() answer false from then on.
                    state->available = false;
                },
            .primary_selection =
                [](void *data, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *offer) {
                    static_cast<State *>(data)->selectionChanged(Selection::primary, offer);
                },
        };
        device = zwlr_data_control_manager_v1_get_data_device(manager, wayland.seat());
        zwlr_data_control_device_v1_add_listener(device, &deviceListener, this);
        // The round trip lets the compositor announce the current selections, so a snapshot taken
        // right after setup already has an offer to read.
        available = wayland.roundtrip();
        return available;
    }

    // Registers a new offer before it is known which selection it belongs to. Its MIME types
    // follow as separate events, and a later selection event names the offer to
    // selectionChanged().
    static void onDataOffer(void *data, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *offer)
    {
        static const zwlr_data_control_offer_v1_listener offerListener = {
            .offer =
                [](void *data, zwlr_data_control_offer_v1 *offer, const char *mime) {
                    auto *state = static_cast<State *>(data);
                    const auto it = state->offers.find(offer);
                    // A type is recorded only for an offer still in the table.
                    if (it != state->offers.end())
                        it->formats.append(QString::fromUtf8(mime));
                },
        };
        auto *state = static_cast<State *>(data);
        state->offers.insert(offer, {});
        zwlr_data_control_offer_v1_add_listener(offer, &offerListener, state);
    }

    // Runs for our own writes as well as for other applications'. A null `offer` means the
    // selection is now empty; the counter moves for that too, so clearing counts as a change.
    void selectionChanged(Selection selection, zwlr_data_control_offer_v1 *offer)
    {
        Side &s = side(selection);
        // Each selection event brings an offer of its own: the previous one goes.
        if (s.offer && s.offer != offer) {
            offers.remove(s.offer);
            zwlr_data_control_offer_v1_destroy(s.offer);
        }
        s.offer = offer;
        ++s.changes;
    }

    // Answers another application's request to paste our contents. Ownership of `fd` comes with
    // the event, and writeAll() closes it on either path. A type we do not hold gets an empty
    // payload, which the reader sees as an immediate end of file.
    static void onSend(void *data, zwlr_data_control_source_v1 *, const char *mime, int32_t fd)
    {
        auto *source = static_cast<Source *>(data);
        const QString format = QString::fromUtf8(mime);
        QByteArray payload;
        for (const auto &p : source->contents.payloads) {
            if (p.format == format) {
                payload = p.data;
                break;
            }
        }
        // Counted when the request arrives, before the bytes are written. readsOfOwnContents()
        // reports this number.
        ++*source->reads;
        if (payload.size() < 32 * 1024) {
            writeAll(fd, payload); // fits the pipe: never blocks
        } else {
            // A larger payload, say 40,000 bytes, could fill the pipe and stall the connection's
            // thread until the reader catches up, so a thread of its own writes it. The lambda
            // holds its own QByteArray, so the source may be cancelled and deleted meanwhile.
            std::thread([fd, payload] { writeAll(fd, payload); }).detach();
        }
    }

    // The compositor sends this when a source is replaced, by another application or by our own
    // next write.
    static void onCancelled(void *data, zwlr_data_control_source_v1 *)
    {
        auto *source = static_cast<Source *>(data);
        State *state = source->state;
        Side &s = state->side(source->selection);
        // After a write of ours, offer() has already stored the new source here when the old one
        // is cancelled. Clearing without this check would forget the new contents.
        if (s.own == source)
            s.own = nullptr;
        dropSource(source);
    }

    /// Offers `contents` as the selection; an empty one clears it.
    bool offer(Selection selection, const ClipboardSnapshot &contents, bool countReads)
    {
        // Also covers the time after the compositor finished the device, when requests on it must
        // no longer be sent.
        if (!available)
            return false;
        Side &s = side(selection);
        Source *source = nullptr;
        if (!contents.payloads.isEmpty()) {
            static const zwlr_data_control_source_v1_listener sourceListener = {
                .send = &State::onSend,
                .cancelled = &State::onCancelled,
            };
            source = new Source;
            source->source = zwlr_data_control_manager_v1_create_data_source(manager);
            source->contents = contents;
            source->selection = selection;
            source->state = this;
            // All types have to be announced before the source is set as the selection; the
            // protocol does not allow adding any afterwards.
            for (const auto &payload : contents.payloads)
                zwlr_data_control_source_v1_offer(source->source, payload.format.toUtf8().constData());
            zwlr_data_control_source_v1_add_listener(source->source, &sourceListener, source);
        }
        if (selection == Selection::clipboard)
            zwlr_data_control_device_v1_set_selection(device, source ? source->source : nullptr);
        else
            zwlr_data_control_device_v1_set_primary_selection(device, source ? source->source : nullptr);
        // The previous source of ours gets "cancelled" from the compositor.
        s.own = source;
        // Only writeText() asks for counting. A restore or a clear sets this to null, so
        // readsOfOwnContents() then has no number to give.
        s.ownReads = countReads && source ? source->reads : nullptr;
        // The selection event of our own write arrives in this round trip,
        // so the change counter has moved when the write returns.
        return connection->roundtrip() && s.own == source;
    }

    // Copies the selection within the limits given, reading an offer's types one after another
    // through a pipe each. What was read before a limit struck is returned with `truncated` set.
    ClipboardSnapshot snapshot(Selection selection, const ClipboardSnapshotLimits &limits)
    {
        Side &s = side(selection);
        // Our own contents are at hand: reading them through a pipe would
        // need this very thread to answer.
        if (s.own) {
            ClipboardSnapshot own = s.own->contents;
            // The transient hint belongs to the paste, not to the contents.
            own.payloads.removeIf([](const auto &p) { return p.format == transientHint; });
            return own;
        }
        ClipboardSnapshot result;
        // An empty selection gives an empty snapshot, not a truncated one.
        if (!s.offer || !offers.contains(s.offer))
            return result;
        QElapsedTimer clock;
        clock.start();
        qint64 bytes = 0;
        for (const QString &format : offers.value(s.offer).formats) {
            // Checked before each type, so reaching maxFormats exactly with no type left does not
            // mark the snapshot as truncated.
            if (result.payloads.size() >= limits.maxFormats || clock.elapsed() > limits.maxMilliseconds) {
                result.truncated = true;
                break;
            }
            int fds[2];
            if (pipe2(fds, O_CLOEXEC) != 0)
                break;
            // libwayland duplicates the descriptor for the request. Our copy of the write end has
            // to be closed, or read() would never report the end of the data.
            zwlr_data_control_offer_v1_receive(s.offer, format.toUtf8().constData(), fds[1]);
            ::close(fds[1]);
            // Sends the request now: the loop below waits on the pipe alone, and the other
            // application cannot answer what still sits in our buffer.
            if (!connection->flush()) {
                ::close(fds[0]);
                break;
            }
            QByteArray data;
            bool complete = false;
            bool tooLarge = false;
            for (;;) {
                // The time limit covers all types together. With 500 ms allowed and 120 ms gone,
                // poll() waits at most 380 ms.
                const qint64 left = limits.maxMilliseconds - clock.elapsed();
                if (left <= 0)
                    break;
                pollfd fd{fds[0], POLLIN, 0};
                if (::poll(&fd, 1, int(left)) <= 0)
                    break;
                char buffer[65536];
                const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
                if (got < 0 && errno == EINTR)
                    continue;
                // Only a zero, the writer closing its end, makes the payload complete. A payload
                // cut short by an error is not kept.
                if (got <= 0) {
                    complete = got == 0;
                    break;
                }
                // `bytes` holds finished payloads, `data` the current one. With a limit of
                // 1,000,000, 900,000 finished, 60,000 gathered and 65,536 just read, the total is
                // 1,025,536, so this type is dropped.
                if (bytes + data.size() + got > limits.maxBytes) {
                    tooLarge = true;
                    break;
                }
                data.append(buffer, got);
            }
            ::close(fds[0]);
            if (!complete) {
                result.truncated = true;
                if (!tooLarge)
                    break; // out of time
                // A type that is too large is left out alone; a smaller one later in the list may
                // still fit, since `bytes` was not raised.
                continue;
            }
            bytes += data.size();
            result.payloads.append({format, data});
        }
        return result;
    }
};

namespace {

// The Clipboard that callers use. Apart from the change counter, work on the shared state is
// handed to the connection's thread, which owns the protocol objects.
class DataControlClipboard final : public Clipboard
{
public:
    DataControlClipboard(std::shared_ptr<WaylandConnection> connection,
                         std::shared_ptr<WaylandDataControl::State> state, WaylandDataControl::Selection selection)
        : m_connection(std::move(connection))
        , m_state(std::move(state))
        , m_selection(selection)
    {
    }

    ~DataControlClipboard() override
    {
        // The last owner of the state destroys its objects on the connection's thread.
        m_connection->post([state = std::move(m_state)]() mutable { state.reset(); });
    }

    quint64 changeCount() const override { return m_state->side(m_selection).changes; }

    ClipboardSnapshot snapshot(const ClipboardSnapshotLimits &limits) override
    {
        ClipboardSnapshot result;
        m_connection->call([&] { result = m_state->snapshot(m_selection, limits); },
                           std::chrono::milliseconds(limits.maxMilliseconds + 1000));
        return result;
    }

    bool writeText(const QString &text, bool transient) override
    {
        ClipboardSnapshot contents;
        const QByteArray utf8 = text.toUtf8();
        // Each name carries the same UTF-8 bytes, so the target gets the text whichever it asks
        // for.
        for (const QString &format : textFormats)
            contents.payloads.append({format, utf8});
        // Clipboard managers that honour this hint keep the text out of their history.
        if (transient)
            contents.payloads.append({transientHint, QByteArrayLiteral("secret")});
        bool written = false;
        // offer() does its round trip before returning, so after a successful write changeCount()
        // already includes it.
        m_connection->call([&] { written = m_state->offer(m_selection, contents, true); });
        if (!written)
            Log::insertion().error(u"The compositor did not take Quenvo's text as the selection."_s);
        return written;
    }

    void restore(const ClipboardSnapshot &snapshot) override
    {
        // Reads of restored contents are not counted. An empty snapshot clears the selection.
        m_connection->call([&] { m_state->offer(m_selection, snapshot, false); });
    }

    std::optional<quint64> readsOfOwnContents() const override
    {
        std::optional<quint64> reads;
        m_connection->call([&] {
            // Both are needed: the counter outlives its source, but once another application holds
            // the selection its value says nothing about the present contents, so no number is
            // returned.
            if (const auto &counter = m_state->side(m_selection).ownReads; counter && m_state->side(m_selection).own)
                reads = counter->load();
        });
        return reads;
    }

private:
    std::shared_ptr<WaylandConnection> m_connection;
    std::shared_ptr<WaylandDataControl::State> m_state;
    WaylandDataControl::Selection m_selection;
};

} // namespace

WaylandDataControl::WaylandDataControl(std::shared_ptr<WaylandConnection> connection)
    : m_connection(std::move(connection))
    , m_state(std::make_shared<State>())
{
    // Without a connection the object stays usable but inert: isAvailable() tests the pointer
    // first and answers false.
    if (!m_connection)
        return;
    bool ready = false;
    m_connection->call([&] { ready = m_state->setUp(*m_connection); });
    if (ready)
        Log::insertion().info(u"Wayland clipboard access (data control) ready."_s);
    else
        Log::insertion().error(u"The compositor gave no clipboard access (data control)."_s);
}

WaylandDataControl::~WaylandDataControl()
{
    // The state must be destroyed where its events are dispatched. A clipboard() still holding a
    // share keeps it alive past this.
    if (m_connection)
        m_connection->post([state = std::move(m_state)]() mutable { state.reset(); });
}

bool WaylandDataControl::isAvailable() const
{
    return m_connection && m_connection->alive() && m_state && m_state->available;
}

bool WaylandDataControl::hasPrimary() const
{
    // The primary selection's requests and events came with version 2 of the protocol; with
    // version 1 only the clipboard works.
    return isAvailable() && m_state->version >= 2;
}

std::unique_ptr<Clipboard> WaylandDataControl::clipboard(Selection selection)
{
    return std::make_unique<DataControlClipboard>(m_connection, m_state, selection);
}
