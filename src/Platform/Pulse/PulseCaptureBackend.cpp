// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Pulse/PulseCaptureBackend.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstring>
#include <utility>

using namespace std::chrono_literals;

namespace {

// Records from a microphone by wrapping libpulse's asynchronous API in blocking calls. A call that
// needs the server takes the mainloop lock, gets a connection from ensureContext(), starts an
// operation and sleeps in waitUntil() until a callback on the libpulse thread signals or this
// timeout passes. The timeout applies to each wait, not to the whole call. Audio flows the other
// way, from the read callback through onReadable() to deliver(), which fills fixed-size buffers
// for the caller's handler. libpulse holds the same lock while callbacks run, so they use the
// members without locking.
constexpr auto kServerTimeout = 3s;
// Deliveries from the server come in small fragments; the buffers we hand
// out are assembled from them, so this bounds the added latency.
constexpr int kFragmentFrames = 512;

/// Holds the libpulse lock for a scope; must not be used on the libpulse thread.
class LoopLock
{
public:
    explicit LoopLock(pa_threaded_mainloop *loop)
        : m_loop(loop)
    {
        pa_threaded_mainloop_lock(m_loop);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(m_loop); }
    // A copy would unlock the loop a second time when destroyed.
    LoopLock(const LoopLock &) = delete;
    LoopLock &operator=(const LoopLock &) = delete;

private:
    pa_threaded_mainloop *m_loop;
};

CaptureFailure::Kind kindOf(int error)
{
    switch (error) {
    case PA_ERR_BUSY:
        return CaptureFailure::Kind::Busy;
    case PA_ERR_NOENTITY:
    // The server kills a record stream when its source goes away, so this counts as a missing
    // source.
    case PA_ERR_KILLED:
        return CaptureFailure::Kind::NoSource;
    case PA_ERR_CONNECTIONREFUSED:
    case PA_ERR_CONNECTIONTERMINATED:
    case PA_ERR_INVALIDSERVER:
    case PA_ERR_TIMEOUT:
        return CaptureFailure::Kind::NoServer;
    default:
        return CaptureFailure::Kind::Failed;
    }
}

} // namespace

struct PulseCaptureBackend::Callbacks {
    // Also runs for each step of connecting. m_connected is set only after READY, so a failed
    // attempt announces nothing, and the exchange clears it so that a break is announced once.
    static void contextState(pa_context *context, void *self)
    {
        auto *backend = static_cast<PulseCaptureBackend *>(self);
        pa_threaded_mainloop_signal(backend->m_loop, 0);
        // A connection that worked and broke: every source is gone with the server.
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) && std::exchange(backend->m_connected, false)
            && backend->m_onChange)
            backend->m_onChange();
    }

    static void subscribed(pa_context *, pa_subscription_event_type_t event, uint32_t, void *self)
    {
        const auto facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        const auto type = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        // A CHANGE event, such as a new volume, leaves the list of sources as it was; only added
        // and removed sources matter here.
        const bool sourceListChanged = facility == PA_SUBSCRIPTION_EVENT_SOURCE && type != PA_SUBSCRIPTION_EVENT_CHANGE;
        // Server events cover other settings besides the default source, so the handler may run
        // although the default is the same.
        const bool defaultMayHaveChanged = facility == PA_SUBSCRIPTION_EVENT_SERVER;
        auto *backend = static_cast<PulseCaptureBackend *>(self);
        if ((sourceListChanged || defaultMayHaveChanged) && backend->m_onChange)
            backend->m_onChange();
    }

    static void streamState(pa_stream *, void *self) { static_cast<PulseCaptureBackend *>(self)->onStreamState(); }

    static void readable(pa_stream *, size_t, void *self) { static_cast<PulseCaptureBackend *>(self)->onReadable(); }

    // A finished operation does not wake a waiting thread by itself; result callbacks signal here
    // so that finish() looks at its state again.
    static void operationDone(pa_threaded_mainloop *loop) { pa_threaded_mainloop_signal(loop, 0); }
};

// Starts the thread only; the connection is made by the first call that needs it. The strings are
// kept as UTF-8 bytes because libpulse takes C strings.
PulseCaptureBackend::PulseCaptureBackend(const QString &clientName, const QString &server)
    : m_clientName(clientName.toUtf8())
    , m_server(server.toUtf8())
    , m_loop(pa_threaded_mainloop_new())
{
    pa_threaded_mainloop_set_name(m_loop, "quenvo-pulse");
    pa_threaded_mainloop_start(m_loop);
}

PulseCaptureBackend::~PulseCaptureBackend()
{
    {
        LoopLock lock(m_loop);
        closeLocked();
        if (m_context) {
            // Disconnecting changes the context's state, which would otherwise run contextState()
            // on an object being destroyed.
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
    }
    // Must run with the lock released: it waits for the libpulse thread to end, and that thread
    // needs the lock to get there.
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

// The caller must hold the lock. pa_threaded_mainloop_wait() gives it up while asleep, so
// callbacks can run, and holds it again on return. A signal may be meant for something else, so
// done() is tested after each one.
bool PulseCaptureBackend::waitUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    struct Timer {
        pa_threaded_mainloop *loop;
        bool expired = false;
    } timer{m_loop};
    timeval deadline{};
    pa_gettimeofday(&deadline);
    // The deadline is a point in time, in microseconds: a timeout of 3 s is 3000 ms, so 3,000,000
    // is added to the current time.
    pa_timeval_add(&deadline, static_cast<pa_usec_t>(timeout.count()) * PA_USEC_PER_MSEC);
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
    pa_time_event *event = api->time_new(
        api, &deadline,
        [](pa_mainloop_api *, pa_time_event *, const timeval *, void *data) {
            auto *t = static_cast<Timer *>(data);
            t->expired = true;
            // Without this signal a silent server would leave the caller asleep for good.
            pa_threaded_mainloop_signal(t->loop, 0);
        },
        &timer);
    while (!done() && !timer.expired)
        pa_threaded_mainloop_wait(m_loop);
    // The event points at the timer on this stack frame, so it has to go before the function
    // returns.
    api->time_free(event);
    // Tested once more, so a condition met just as the timer expired still counts as success.
    return done();
}

// Uses up the caller's reference to the operation. A null operation means libpulse could not start
// the request. True says only that the operation is no longer running, not that it found anything,
// which is why open() checks query.found too.
bool PulseCaptureBackend::finish(pa_operation *operation)
{
    if (!operation)
        return false;
    const bool done = waitUntil([operation] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; },
                                kServerTimeout);
    if (!done)
        pa_operation_cancel(operation); // its callback must never see our stack again
    pa_operation_unref(operation);
    return done;
}

// The caller must hold the lock. A context that failed or ended cannot be connected again, so
// anything but a READY one is replaced. `error` is written only when this returns false.
bool PulseCaptureBackend::ensureContext(QString *error)
{
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        return true;
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), m_clientName.constData());
    pa_context_set_state_callback(m_context, &Callbacks::contextState, this);
    // NOAUTOSPAWN keeps libpulse from starting a server of its own, so a missing one shows up as a
    // failure. A null server name selects libpulse's default.
    if (pa_context_connect(m_context, m_server.isEmpty() ? nullptr : m_server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        *error = QString::fromUtf8(pa_strerror(pa_context_errno(m_context)));
        return false;
    }
    waitUntil([this] { return !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))
                              || pa_context_get_state(m_context) == PA_CONTEXT_READY; },
              kServerTimeout);
    const pa_context_state_t state = pa_context_get_state(m_context);
    // A context still connecting when the wait runs out has not failed and holds no matching
    // error, so the timeout text is used.
    if (state != PA_CONTEXT_READY) {
        *error = state == PA_CONTEXT_FAILED ? QString::fromUtf8(pa_strerror(pa_context_errno(m_context)))
                                            : QString::fromUtf8(pa_strerror(PA_ERR_TIMEOUT));
        return false;
    }
    m_connected = true;
    pa_context_set_subscribe_callback(m_context, &Callbacks::subscribed, this);
    const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
    // The result is not awaited; unref only gives up our reference, and the request goes on.
    // Subscriptions belong to a context, so each new one needs its own.
    if (pa_operation *op = pa_context_subscribe(m_context, mask, nullptr, nullptr))
        pa_operation_unref(op);
    return true;
}

CaptureSourceList PulseCaptureBackend::sources()
{
    LoopLock lock(m_loop);
    CaptureSourceList result;
    QString error;
    if (!ensureContext(&error))
        return result;

    struct Query {
        PulseCaptureBackend *self;
        CaptureSourceList *result;
    } query{this, &result};
    auto onSource = [](pa_context *, const pa_source_info *info, int eol, void *data) {
        auto *q = static_cast<Query *>(data);
        // libpulse calls this once per source with eol at 0, then once more with a nonzero eol and
        // no source to end the list.
        if (eol == 0 && info) {
            q->result->sources.push_back({QString::fromUtf8(info->name), QString::fromUtf8(info->description),
                                          info->monitor_of_sink != PA_INVALID_INDEX});
        }
        if (eol != 0)
            Callbacks::operationDone(q->self->m_loop);
    };
    auto onServer = [](pa_context *, const pa_server_info *info, void *data) {
        auto *q = static_cast<Query *>(data);
        if (info && info->default_source_name)
            q->result->defaultSource = QString::fromUtf8(info->default_source_name);
        Callbacks::operationDone(q->self->m_loop);
    };
    const bool listed = finish(pa_context_get_source_info_list(m_context, onSource, &query));
    const bool answered = finish(pa_context_get_server_info(m_context, onServer, &query));
    // Half an answer is thrown away: a list without the server's reply would look as if no default
    // source existed.
    result.serverReachable = listed && answered;
    if (!result.serverReachable)
        result = {};
    return result;
}

// Reads the context's last error code, so it must be called before further libpulse calls can
// replace that code.
CaptureFailure PulseCaptureBackend::failureFromServer(const QString &fallback) const
{
    const int error = m_context ? pa_context_errno(m_context) : PA_ERR_CONNECTIONREFUSED;
    if (error == PA_OK)
        return {CaptureFailure::Kind::Failed, fallback};
    return {kindOf(error), QString::fromUtf8(pa_strerror(error))};
}

std::variant<CaptureFormat, CaptureFailure> PulseCaptureBackend::open(const QString &source, int framesPerBuffer,
                                                                      BufferHandler onBuffer, LossHandler onLoss)
{
    LoopLock lock(m_loop);
    closeLocked();
    QString error;
    if (!ensureContext(&error))
        return CaptureFailure{CaptureFailure::Kind::NoServer, error};

    // The stream takes the source's own rate and channels, so the server only
    // converts the sample type.
    struct SourceQuery {
        pa_threaded_mainloop *loop = nullptr;
        bool found = false;
        QByteArray name;
        pa_sample_spec spec{};
        pa_channel_map map{};
    } query;
    query.loop = m_loop;
    auto onInfo = [](pa_context *, const pa_source_info *info, int eol, void *data) {
        auto *q = static_cast<SourceQuery *>(data);
        if (eol == 0 && info && !q->found) {
            q->found = true;
            // Keeps the name the server resolved, so the stream and openSource() get a real source
            // name even when the default was asked for.
            q->name = info->name;
            q->spec = info->sample_spec;
            q->map = info->channel_map;
        }
        if (eol != 0)
            Callbacks::operationDone(q->loop);
    };
    const QByteArray wanted = source.isEmpty() ? QByteArrayLiteral("@DEFAULT_SOURCE@") : source.toUtf8();
    if (!finish(pa_context_get_source_info_by_name(m_context, wanted.constData(), onInfo, &query)))
        return failureFromServer(QStringLiteral("the sound server did not answer"));
    if (!query.found)
        return CaptureFailure{CaptureFailure::Kind::NoSource, QString::fromUtf8(pa_strerror(PA_ERR_NOENTITY))};

    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, query.spec.rate, query.spec.channels};
    m_stream = pa_stream_new(m_context, "Microphone", &spec, &query.map);
    if (!m_stream)
        return failureFromServer(QStringLiteral("could not create a record stream"));
    m_format = {static_cast<int>(spec.rate), static_cast<int>(spec.channels)};
    // Holds samples, not frames: 1600 frames of 2 channels make 3200 floats.
    m_chunk.assign(static_cast<size_t>(framesPerBuffer) * spec.channels, 0.0F);
    m_filled = 0;
    // While this is false, onStreamState() only wakes the wait below, so a failed start is
    // reported by the return value and not as a loss.
    m_streamReady = false;
    pa_stream_set_state_callback(m_stream, &Callbacks::streamState, this);
    pa_stream_set_read_callback(m_stream, &Callbacks::readable, this);

    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    // In bytes: 512 frames of 2 channels at 4 bytes each make 4096.
    attr.fragsize = static_cast<uint32_t>(pa_frame_size(&spec) * kFragmentFrames);
    // A vanished source must end the stream rather than silently move it to
    // another device, so the service can decide where to go next.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    if (pa_stream_connect_record(m_stream, query.name.constData(), &attr, flags) < 0) {
        const CaptureFailure failure = failureFromServer(QStringLiteral("could not connect the record stream"));
        closeLocked();
        return failure;
    }
    waitUntil([this] { return !PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream))
                              || pa_stream_get_state(m_stream) == PA_STREAM_READY; },
              kServerTimeout);
    if (pa_stream_get_state(m_stream) != PA_STREAM_READY) {
        const CaptureFailure failure = failureFromServer(QString::fromUtf8(pa_strerror(PA_ERR_TIMEOUT)));
        closeLocked();
        return failure;
    }
    m_streamReady = true;
    m_openSource = QString::fromUtf8(query.name);
    // A buffer that fills before this point finds no handler and is dropped by deliver().
    m_onBuffer = std::move(onBuffer);
    m_onLoss = std::move(onLoss);
    return m_format;
}

void PulseCaptureBackend::close()
{
    LoopLock lock(m_loop);
    closeLocked();
}

// The caller must hold the lock, which also means that no handler is running. The callbacks are
// removed before the disconnect, so our own closing is not reported as a loss.
void PulseCaptureBackend::closeLocked()
{
    if (m_stream) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_read_callback(m_stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)))
            pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    m_streamReady = false;
    m_openSource.clear();
    m_onBuffer = nullptr;
    m_onLoss = nullptr;
    m_filled = 0;
}

QString PulseCaptureBackend::openSource() const
{
    LoopLock lock(m_loop);
    return m_openSource;
}

void PulseCaptureBackend::setChangeHandler(ChangeHandler onChange)
{
    LoopLock lock(m_loop);
    m_onChange = std::move(onChange);
}

void PulseCaptureBackend::onStreamState()
{
    pa_threaded_mainloop_signal(m_loop, 0);
    if (!m_streamReady || PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)))
        return;
    // The stream ended without our asking: tell the owner once.
    m_streamReady = false;
    // m_stream is left in place here; closeLocked() releases it on the next close() or open().
    const CaptureFailure failure = failureFromServer(QStringLiteral("the record stream ended"));
    if (auto onLoss = std::exchange(m_onLoss, nullptr))
        onLoss(failure);
}

void PulseCaptureBackend::onReadable()
{
    while (m_stream && pa_stream_readable_size(m_stream) > 0) {
        const void *data = nullptr;
        size_t bytes = 0;
        // Zero bytes means there is nothing to read, and then pa_stream_drop() must not be called.
        if (pa_stream_peek(m_stream, &data, &bytes) < 0 || bytes == 0)
            return;
        const size_t count = bytes / sizeof(float);
        if (data) {
            deliver(static_cast<const float *>(data), count);
        } else {
            // A hole: keep the timeline contiguous with silence.
            static const std::vector<float> silence(4096, 0.0F);
            // A hole can be longer than the silence block: 10,000 samples go out as 4096, 4096 and
            // 1808.
            for (size_t done = 0; done < count;) {
                const size_t n = std::min(silence.size(), count - done);
                deliver(silence.data(), n);
                done += n;
            }
        }
        // Comes after delivery because the data belongs to libpulse until dropped; without it the
        // next peek would return the same fragment.
        pa_stream_drop(m_stream);
    }
}

// Carries a partly filled buffer over between calls. With a buffer of 1600 samples and fragments
// of 512, three fragments fill 1536, the fourth adds 64 and completes it, and its other 448
// samples start the next one.
void PulseCaptureBackend::deliver(const float *samples, size_t count)
{
    while (count > 0) {
        const size_t n = std::min(count, m_chunk.size() - m_filled);
        std::memcpy(m_chunk.data() + m_filled, samples, n * sizeof(float));
        m_filled += n;
        samples += n;
        count -= n;
        if (m_filled == m_chunk.size()) {
            m_filled = 0;
            // The span points into m_chunk, which the next samples overwrite, so the handler must
            // copy what it wants to keep.
            if (m_onBuffer)
                m_onBuffer(std::span<const float>(m_chunk), m_format);
        }
    }
}
