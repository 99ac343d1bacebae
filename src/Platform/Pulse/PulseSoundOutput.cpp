// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Pulse/PulseSoundOutput.h"

#include "Core/Logging/Log.h"

#include <QtEndian>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Plays WAV sounds through libpulse's threaded main loop, one playback stream per play() call.
// play() parses the WAV on the caller's thread, then takes the loop's lock, makes sure the context
// is connected and opens a stream. From there the loop's own thread drives it: write callbacks
// feed the samples, a drain waits until they have been heard, and finish() closes the stream and
// frees its Playback. The context and the list of playbacks are shared by both threads, so they
// are touched only with the loop's lock held, which libpulse already holds while it runs a
// callback.
struct PcmSound
{
    pa_sample_spec spec{};
    QByteArray samples;
};

/// Reads the format and data chunks of a 16-bit PCM WAV.
std::optional<PcmSound> parseWav(const QByteArray &wav)
{
    // The 12 bytes are "RIFF", a 4-byte length that is not checked, and "WAVE"; the chunks start
    // right after them.
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    PcmSound sound;
    bool haveFormat = false;
    qsizetype pos = 12;
    // Walks the chunks by their 8-byte headers, a tag and a size. With a 16-byte format chunk at
    // 12, the next header is at 12 + 8 + 16 = 36, and data found there has its body at 44.
    while (pos + 8 <= wav.size()) {
        const QByteArray tag = wav.mid(pos, 4);
        const auto size = qFromLittleEndian<quint32>(wav.constData() + pos + 4);
        const qsizetype body = pos + 8;
        // The loop condition keeps the right side from going negative, so the cast is sound. A
        // chunk that claims more bytes than are left rejects the whole file, which keeps the reads
        // below within the buffer.
        if (size > static_cast<quint64>(wav.size() - body))
            return std::nullopt;
        if (tag == "fmt " && size >= 16) {
            const char *f = wav.constData() + body;
            // Format tag 1 is plain PCM and offset 14 holds the bits per sample; other encodings
            // and widths are refused, because the stream is opened as signed 16-bit little-endian.
            if (qFromLittleEndian<quint16>(f) != 1 || qFromLittleEndian<quint16>(f + 14) != 16)
                return std::nullopt;
            sound.spec.format = PA_SAMPLE_S16LE;
            sound.spec.channels = static_cast<uint8_t>(qFromLittleEndian<quint16>(f + 2));
            sound.spec.rate = qFromLittleEndian<quint32>(f + 4);
            haveFormat = true;
        } else if (tag == "data") {
            sound.samples = wav.mid(body, size);
        }
        // RIFF pads chunks to an even length without counting the pad byte in the size: a size of
        // 5 moves on by 6.
        pos = body + size + (size & 1);
    }
    // Sound data without a format chunk, an empty sound, and a rate or channel count that libpulse
    // does not accept all end here, before a stream is made.
    if (!haveFormat || sound.samples.isEmpty() || !pa_sample_spec_valid(&sound.spec))
        return std::nullopt;
    return sound;
}

// Wakes ensureConnected(), which sleeps on the loop until the context's state changes. The zero
// means that the signal does not wait for the woken thread to acknowledge it.
void onContextState(pa_context *, void *loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

} // namespace

// One sounding cue. The stream's callbacks carry a raw pointer to it, so it lives on the heap,
// where its address holds while m_playing grows, and close() must run before it is freed.
struct PulseSoundOutput::Playback
{
    PulseSoundOutput *owner = nullptr;
    quint64 soundId = 0;
    QByteArray samples;
    qsizetype written = 0;
    pa_stream *stream = nullptr;
    pa_operation *drain = nullptr;

    // Called when the server has room for more bytes. It hands over at most what is left: with
    // 5000 bytes left and 3840 requested, 3840 go now and 1160 at a later request.
    static void onWrite(pa_stream *stream, size_t requested, void *userdata)
    {
        auto *self = static_cast<Playback *>(userdata);
        const auto n = std::min<qsizetype>(static_cast<qsizetype>(requested), self->samples.size() - self->written);
        if (n > 0) {
            // With no free callback given, libpulse copies the bytes, so the array need not
            // outlive the stream's buffer.
            pa_stream_write(stream, self->samples.constData() + self->written, static_cast<size_t>(n), nullptr, 0,
                            PA_SEEK_RELATIVE);
            self->written += n;
        }
        if (self->written == self->samples.size() && !self->drain) {
            // Everything is queued; the stream closes only once the server played it.
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            self->drain = pa_stream_drain(stream, &Playback::onDrained, self);
        }
    }

    static void onDrained(pa_stream *, int, void *userdata)
    {
        auto *self = static_cast<Playback *>(userdata);
        // The operation is released and cleared first, so that close(), reached through finish(),
        // does not cancel and release it a second time.
        pa_operation_unref(self->drain);
        self->drain = nullptr;
        // finish() deletes this Playback; nothing may use `self` after it.
        self->owner->finish(self);
    }

    static void onState(pa_stream *stream, void *userdata)
    {
        if (pa_stream_get_state(stream) == PA_STREAM_FAILED) {
            auto *self = static_cast<Playback *>(userdata);
            Log::audio().error(u"Cue sound playback failed: "_s
                               + QString::fromUtf8(pa_strerror(pa_context_errno(pa_stream_get_context(stream)))));
            self->owner->finish(self);
        }
    }

    // Cancels the drain and removes both callbacks before disconnecting, so that libpulse cannot
    // call back with a pointer to a Playback about to be freed. Needs the loop's lock and a
    // non-null stream.
    void close()
    {
        if (drain) {
            pa_operation_cancel(drain);
            pa_operation_unref(drain);
            drain = nullptr;
        }
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }
};

PulseSoundOutput::PulseSoundOutput()
    : m_loop(pa_threaded_mainloop_new())
{
    pa_threaded_mainloop_set_name(m_loop, "quenvo-cues");
    if (pa_threaded_mainloop_start(m_loop) < 0)
        Log::audio().error(u"Could not start the sound thread"_s);
}

PulseSoundOutput::~PulseSoundOutput()
{
    // Streams go before the context they belong to. The lock is released before the loop is
    // stopped, because stopping joins the sound thread, which may need the lock to end.
    pa_threaded_mainloop_lock(m_loop);
    for (auto &playback : m_playing)
        playback->close();
    m_playing.clear();
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

// Call with the loop's lock held. It blocks until the context is ready or has failed; a ready
// context is reused.
bool PulseSoundOutput::ensureConnected()
{
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        return true;
    // A context that has failed or ended cannot be connected again, so it is replaced. Its
    // callback is removed first, so that the old one no longer signals the loop.
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Quenvo");
    pa_context_set_state_callback(m_context, &onContextState, m_loop);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        Log::audio().error(u"Could not reach the sound server: "_s + QString::fromUtf8(pa_strerror(pa_context_errno(m_context))));
        return false;
    }
    // The state is read before each wait, with the lock held, so a change that came before the
    // wait is not missed.
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state)) {
            Log::audio().error(u"Could not reach the sound server: "_s + QString::fromUtf8(pa_strerror(pa_context_errno(m_context))));
            return false;
        }
        // Releases the lock while sleeping, which lets the sound thread make progress on the
        // connection, and takes it again before returning.
        pa_threaded_mainloop_wait(m_loop);
    }
}

// Must not be called on the sound thread, where taking the loop's lock is not allowed. Playing an
// id that is still sounding adds a second playback beside the first.
void PulseSoundOutput::play(quint64 soundId, const QByteArray &wav)
{
    const auto sound = parseWav(wav);
    if (!sound) {
        Log::audio().error(u"Cue sound is not a 16-bit PCM WAV"_s);
        return;
    }
    pa_threaded_mainloop_lock(m_loop);
    if (ensureConnected()) {
        auto playback = std::make_unique<Playback>();
        playback->owner = this;
        playback->soundId = soundId;
        playback->samples = sound->samples;
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "event");
        playback->stream = pa_stream_new_with_proplist(m_context, "Quenvo cue", &sound->spec, nullptr, props);
        pa_proplist_free(props);
        if (playback->stream) {
            // The callbacks are set before connecting, so that the first request for data finds
            // them. They cannot run until the lock is released below.
            pa_stream_set_write_callback(playback->stream, &Playback::onWrite, playback.get());
            pa_stream_set_state_callback(playback->stream, &Playback::onState, playback.get());
            // A short buffer, so that stop() silences the cue at once instead
            // of letting the server play out what it already took.
            pa_buffer_attr attr;
            attr.maxlength = static_cast<uint32_t>(-1);
            // 40 ms expressed in bytes: mono 16-bit at 48000 Hz gives 48000 * 2 * 0.04 = 3840. The
            // fields set to -1 leave the choice to the server.
            attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(40 * PA_USEC_PER_MSEC, &sound->spec));
            attr.prebuf = static_cast<uint32_t>(-1);
            attr.minreq = static_cast<uint32_t>(-1);
            attr.fragsize = static_cast<uint32_t>(-1);
            if (pa_stream_connect_playback(playback->stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                           nullptr) == 0)
                m_playing.push_back(std::move(playback));
            else
                playback->close();
        }
    }
    pa_threaded_mainloop_unlock(m_loop);
}

// Ends all playbacks with this id, and does nothing when none is left. Like play(), it must not
// run on the sound thread.
void PulseSoundOutput::stop(quint64 soundId)
{
    pa_threaded_mainloop_lock(m_loop);
    std::erase_if(m_playing, [soundId](const std::unique_ptr<Playback> &p) {
        if (p->soundId != soundId)
            return false;
        p->close();
        return true;
    });
    pa_threaded_mainloop_unlock(m_loop);
}

// Closes the stream while the Playback still exists, then erases the owning entry, which frees it.
// The caller's pointer is dangling afterwards.
void PulseSoundOutput::finish(Playback *playback)
{
    // Runs on the sound thread with the loop's lock held.
    playback->close();
    std::erase_if(m_playing, [playback](const std::unique_ptr<Playback> &p) { return p.get() == playback; });
}
