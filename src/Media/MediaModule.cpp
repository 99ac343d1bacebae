// SPDX-License-Identifier: GPL-3.0-or-later
// The FFmpeg side of file transcription; see MediaModule.h. Reads only local
// files: the libraries get a "file:" address and may open no other protocol.
#include "Media/MediaModule.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <QFile>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Turns a local media file into 16 kHz mono float samples. The exported function at the end probes
// the file's first bytes, then a Run opens the file, picks one audio stream and moves packets
// through decoder and resampler, appending the result to the caller's vector. decodeAll() uses the
// contexts that open() made without checking them, so it may run only after open() returned
// `decoded`. Trouble while opening comes back as an Outcome; library errors after that are thrown
// as Failed and become a Failure at the entry point.
constexpr int targetRate = 16000;

// Demuxers whose input names other media to open; we never follow them.
const std::set<std::string> referringFormats{"hls", "applehttp", "concat", "dash", "image2", "tee", "ffmetadata"};

// True when the file's first bytes look like a list of other media. Checked
// before the file is opened, because opening such a list already follows it.
bool refersElsewhere(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened counts as no list; Run::open() then decides what to report.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray head = file.read(4096);
    const int size = int(head.size());
    // FFmpeg's probing may read beyond the given size, so zeros follow the data. The size was
    // taken before, so the padding does not count as content.
    head.append(QByteArray(AVPROBE_PADDING_SIZE, '\0'));
    const QByteArray name = path.toUtf8();
    AVProbeData probe{};
    probe.filename = name.constData();
    probe.buf = reinterpret_cast<unsigned char *>(head.data());
    probe.buf_size = size;
    const AVInputFormat *format = av_probe_input_format(&probe, 1);
    // A null format means that the bytes were not recognised, which is no reason to refuse the
    // file yet.
    return format && referringFormats.count(format->name);
}

// A failure part-way, carried out of the decoding run to the entry point.
struct Failed {
    int code;
    // A string literal at each throw, so the pointer can be copied into the caller's Failure and
    // stays good after the exception is gone.
    const char *step;
};

Failed failure(int code, const char *step)
{
    return {code, step};
}

// FFmpeg's freeing functions want the address of a pointer, to set it to null. They get that of
// the deleter's own copy, which unique_ptr never looks at again.
struct FormatCloser {
    void operator()(AVFormatContext *c) const { avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext *c) const { avcodec_free_context(&c); }
};
struct ResamplerFreer {
    void operator()(SwrContext *c) const { swr_free(&c); }
};
struct FrameFreer {
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};

// One decoding run: the open file, its audio decoder and the mixer/resampler.
class Run
{
public:
    // Both arguments are kept as references and must outlive the run.
    Run(std::vector<float> &out, const MediaModule::Progress &progress)
        : m_out(out)
        , m_progress(progress)
    {
    }

    MediaModule::Outcome open(const QString &path);
    void decodeAll();

private:
    void receiveFrames();
    void resample(const AVFrame *frame);
    void configureResampler(const AVFrame *frame);
    void report(int64_t pts);

    std::vector<float> &m_out;
    const MediaModule::Progress &m_progress;
    std::unique_ptr<AVFormatContext, FormatCloser> m_format;
    std::unique_ptr<AVCodecContext, CodecFreer> m_codec;
    std::unique_ptr<SwrContext, ResamplerFreer> m_swr;
    // One frame serves the whole run: receiveFrames() fills it, passes it on and empties it again.
    std::unique_ptr<AVFrame, FrameFreer> m_frame{av_frame_alloc()};
    int m_stream = -1;
    // In seconds; 0 when the container states no length, which turns off both the reservation and
    // the progress reports.
    double m_duration = 0;
    // The input that m_swr was set up for; configureResampler() compares each frame with it.
    int m_swrRate = 0, m_swrChannels = 0, m_swrFormat = -1;
    // Output space for one conversion, kept between calls so that its memory is reused.
    std::vector<float> m_buffer;
};

// Here `decoded` only means that the stream and its decoder are ready; no sample exists yet.
MediaModule::Outcome Run::open(const QString &path)
{
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext *raw = nullptr;
    // With the prefix, a name such as "a:b.wav" is not taken for an address with the protocol "a".
    const QByteArray address = "file:" + path.toUtf8();
    const int opened = avformat_open_input(&raw, address.constData(), nullptr, &options);
    // Opening removes the options it used and leaves the others in the dictionary, so it is freed
    // whether or not opening worked.
    av_dict_free(&options);
    if (opened < 0)
        return MediaModule::Outcome::unreadable;
    m_format.reset(raw);
    // The demuxer really chosen is checked too, since opening does its own probing and may decide
    // differently from the look at the first 4096 bytes.
    if (referringFormats.count(raw->iformat->name))
        return MediaModule::Outcome::playlist;
    if (avformat_find_stream_info(raw, nullptr) < 0)
        return MediaModule::Outcome::unreadable;
    const AVCodec *codec = nullptr;
    // The two -1 values ask for no particular stream and no related one. The call also hands back
    // the decoder for the stream it chose.
    m_stream = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (m_stream < 0 || !codec)
        return MediaModule::Outcome::unreadable;
    m_codec.reset(avcodec_alloc_context3(codec));
    if (!m_codec || avcodec_parameters_to_context(m_codec.get(), raw->streams[m_stream]->codecpar) < 0
        || avcodec_open2(m_codec.get(), codec, nullptr) < 0)
        return MediaModule::Outcome::unreadable;
    // The container gives its length in microseconds: 90,000,000 becomes 90.0 s, and the
    // reservation below is then 90 * 16000 + 16000 = 1,456,000 samples, one second to spare. From
    // six hours on nothing is reserved and the vector grows as it needs to.
    m_duration = raw->duration > 0 ? double(raw->duration) / AV_TIME_BASE : 0.0;
    // Room for the whole result at once, so a long file is not copied while it grows.
    if (m_duration > 0 && m_duration < 6 * 3600)
        m_out.reserve(size_t(m_duration * targetRate) + targetRate);
    return MediaModule::Outcome::decoded;
}

// Works in three stages whose order matters: all packets, then the frames the decoder holds back,
// then the samples the resampler holds back. Leaving out either of the last two would cut off the
// end of the audio.
void Run::decodeAll()
{
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    for (;;) {
        const int read = av_read_frame(m_format.get(), packet.get());
        if (read == AVERROR_EOF)
            break;
        if (read < 0)
            throw failure(read, "reading");
        if (packet->stream_index == m_stream) {
            report(packet->pts);
            const int sent = avcodec_send_packet(m_codec.get(), packet.get());
            // A damaged packet is skipped, as players do; the rest still decodes.
            if (sent < 0 && sent != AVERROR_INVALIDDATA && sent != AVERROR(EAGAIN))
                throw failure(sent, "decoding");
            receiveFrames();
        }
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that no more input comes; receiveFrames() then collects what
    // is left until end of file.
    avcodec_send_packet(m_codec.get(), nullptr);
    receiveFrames();
    // Without any usable frame there is no resampler, and nothing to flush.
    if (m_swr) { // what the resampler still holds
        const int64_t left = swr_get_out_samples(m_swr.get(), 0);
        if (left > 0) {
            m_buffer.resize(size_t(left));
            auto *outPtr = reinterpret_cast<uint8_t *>(m_buffer.data());
            // Null input makes the resampler give out its remaining samples. The size asked for
            // above is an upper bound, so only `got` samples are copied.
            const int got = swr_convert(m_swr.get(), &outPtr, int(left), nullptr, 0);
            if (got > 0)
                m_out.insert(m_out.end(), m_buffer.begin(), m_buffer.begin() + got);
        }
    }
}

void Run::receiveFrames()
{
    // One packet may yield no frame or several. EAGAIN means that the decoder wants more input,
    // end of file that it is drained; both are a normal end here.
    for (;;) {
        const int got = avcodec_receive_frame(m_codec.get(), m_frame.get());
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return;
        if (got < 0)
            throw failure(got, "decoding");
        resample(m_frame.get());
        av_frame_unref(m_frame.get());
    }
}

// Makes sure that m_swr fits the frame, and returns at once while the format stays the same, which
// keeps the resampler's history from frame to frame.
void Run::configureResampler(const AVFrame *frame)
{
    const int channels = std::max(1, frame->ch_layout.nb_channels);
    if (m_swr && frame->sample_rate == m_swrRate && channels == m_swrChannels && frame->format == m_swrFormat)
        return;
    // A change of format mid-stream starts a new conversion; what the old one held is dropped.
    AVChannelLayout in{};
    // An unspecified layout has a channel count but no positions, so the usual layout for that
    // count stands in, such as stereo for 2. The same happens when copying the layout fails.
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_copy(&in, &frame->ch_layout) < 0)
        av_channel_layout_default(&in, channels);
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext *swr = nullptr;
    int failed = swr_alloc_set_opts2(&swr, &mono, AV_SAMPLE_FMT_FLT, targetRate, &in,
                                     AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    // Owned before the error checks, so the throw below cannot leak it.
    m_swr.reset(swr);
    // The library's own down-mix weights the channels (+3 dB for stereo): use the plain mean.
    if (failed >= 0 && channels > 1) {
        // One output row with an equal weight for each channel: for stereo 0.5 and 0.5, so 0.8 and
        // 0.4 mix to 0.6. The matrix has to be set before swr_init().
        const std::vector<double> matrix(size_t(channels), 1.0 / channels);
        failed = swr_set_matrix(swr, matrix.data(), channels);
    }
    if (failed < 0 || (failed = swr_init(swr)) < 0)
        throw failure(failed, "resampling");
    // Noted only after a successful set-up, so the values describe a resampler that works.
    m_swrRate = frame->sample_rate;
    m_swrChannels = channels;
    m_swrFormat = frame->format;
}

void Run::resample(const AVFrame *frame)
{
    if (frame->nb_samples <= 0 || frame->sample_rate <= 0)
        return;
    configureResampler(frame);
    // An upper bound that includes samples still held from earlier frames. 1024 samples at 48000
    // Hz make about 341 at 16000 Hz; swr_convert() tells the true number.
    const int capacity = swr_get_out_samples(m_swr.get(), frame->nb_samples);
    if (capacity <= 0)
        return;
    m_buffer.resize(size_t(capacity));
    auto *outPtr = reinterpret_cast<uint8_t *>(m_buffer.data());
    // extended_data has a pointer for each plane, so planar audio with many channels works as well
    // as interleaved audio.
    const int got = swr_convert(m_swr.get(), &outPtr, capacity, const_cast<const uint8_t **>(frame->extended_data),
                                frame->nb_samples);
    if (got < 0)
        throw failure(got, "resampling");
    m_out.insert(m_out.end(), m_buffer.begin(), m_buffer.begin() + got);
}

void Run::report(int64_t pts)
{
    if (!m_progress || m_duration <= 0 || pts == AV_NOPTS_VALUE)
        return;
    // Timestamps count in the stream's time base: pts 30000 at 1/1000 is 30 s, and with a length
    // of 120 s the report is 0.25. The cap at 0.99 leaves completion to be told by the function's
    // return.
    const double seconds = double(pts) * av_q2d(m_format->streams[m_stream]->time_base);
    if (seconds > 0 && std::isfinite(seconds))
        m_progress(std::clamp(seconds / m_duration, 0.0, 0.99));
}

} // namespace

// C linkage and default visibility keep the plain name findable when the library is loaded at run
// time; it must match `decodeSymbol`. After `failed`, `samples` may still hold what was decoded
// before the error.
extern "C" __attribute__((visibility("default"))) MediaModule::Outcome
quenvoMediaDecode(const char *path, std::vector<float> &samples, const MediaModule::Progress &progress,
                  MediaModule::Failure &failure)
{
    using MediaModule::Outcome;
    // This setting holds for the whole process, not just for this call.
    av_log_set_level(AV_LOG_QUIET);
    samples.clear();
    const QString file = QString::fromUtf8(path);
    if (refersElsewhere(file))
        return Outcome::playlist;
    try {
        Run run(samples, progress);
        const Outcome opened = run.open(file);
        if (opened != Outcome::decoded)
            return opened;
        run.decodeAll();
    } catch (const Failed &failed) {
        failure.code = failed.code;
        failure.step = failed.step;
        av_strerror(failed.code, failure.text, sizeof failure.text);
        return Outcome::failed;
    }
    // A file can open and run to its end without giving a sample; that is reported as unreadable.
    return samples.empty() ? Outcome::unreadable : Outcome::decoded;
}
