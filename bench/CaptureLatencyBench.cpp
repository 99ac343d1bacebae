// SPDX-License-Identifier: GPL-3.0-or-later
// The capture path's added latency, microphone to stream (target: under
// 150 ms). Needs a PulseAudio server with a virtual microphone: run it inside
// scripts/desktop-session.sh.
//
// A playback stream writes short clicks into the virtual microphone's sink;
// each click's time at the microphone is its write time plus the playback
// latency the server reports. The time until the click shows up in what the
// consumer takes off the service's buffer stream is the latency measured. The
// baseline is the raw record stream handing out 10 ms fragments with no
// buffering of ours.
#include "Platform/Pulse/PulseCaptureBackend.h"
#include "Services/Speech/LiveAudioCaptureService.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 48000;

/// Writes silence in 10 ms blocks into the test sink, and a click on request.
class ClickPlayer
{
public:
    ClickPlayer()
    {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, kRate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(20000, &spec));
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        const QByteArray sink = qgetenv("QUENVO_TEST_MIC_SINK");
        m_simple = pa_simple_new(nullptr, "quenvo-bench", PA_STREAM_PLAYBACK, sink.isEmpty() ? nullptr : sink.constData(),
                                 "clicks", &spec, nullptr, &attr, nullptr);
        if (m_simple)
            m_thread = std::thread([this] { run(); });
    }
    ~ClickPlayer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_simple)
            pa_simple_free(m_simple);
    }
    bool ok() const { return m_simple != nullptr; }

    /// Plays a click; returns when it will reach the microphone.
    Clock::time_point click()
    {
        m_click = true;
        while (m_click)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        return m_atMicrophone;
    }

private:
    void run()
    {
        std::vector<float> block(kRate / 100, 0.0F);
        while (!m_stop) {
            const bool click = m_click;
            std::fill(block.begin(), block.end(), 0.0F);
            if (click)
                std::fill(block.begin(), block.begin() + 48, 0.9F);
            int error = 0;
            pa_simple_write(m_simple, block.data(), block.size() * sizeof(float), &error);
            if (click) {
                // Latency covers everything written; the click starts one block earlier.
                const pa_usec_t latency = pa_simple_get_latency(m_simple, &error);
                m_atMicrophone = Clock::now() + std::chrono::microseconds(latency) - std::chrono::milliseconds(10);
                m_click = false;
            }
        }
    }

    pa_simple *m_simple = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_click = false;
    Clock::time_point m_atMicrophone;
};

bool hasClick(const QList<float> &samples)
{
    return std::any_of(samples.begin(), samples.end(), [](float x) { return std::fabs(x) > 0.5F; });
}

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "CaptureLatencyBench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

} // namespace

// Baseline: the raw record stream, 10 ms fragments, timed in its callback.
static void BM_RawRecordStream(benchmark::State &state)
{
    ClickPlayer player;
    if (!player.ok()) {
        state.SkipWithError("no PulseAudio server: run inside scripts/desktop-session.sh");
        return;
    }
    PulseCaptureBackend backend;
    std::atomic<int64_t> heardAt = 0;
    backend.open({}, kRate / 100, [&](std::span<const float> samples, CaptureFormat) {
        if (std::any_of(samples.begin(), samples.end(), [](float x) { return std::fabs(x) > 0.5F; }))
            heardAt = Clock::now().time_since_epoch().count();
    }, {});
    for (auto _ : state) {
        heardAt = 0;
        const auto atMicrophone = player.click();
        while (heardAt == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const Clock::time_point heard{Clock::duration(heardAt.load())};
        state.SetIterationTime(std::chrono::duration<double>(heard - atMicrophone).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}
BENCHMARK(BM_RawRecordStream)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The service: 4096-frame buffers on the bounded stream, taken by a consumer
// on the main thread's event loop.
static void BM_CaptureServiceToStream(benchmark::State &state)
{
    application();
    ClickPlayer player;
    if (!player.ok()) {
        state.SkipWithError("no PulseAudio server: run inside scripts/desktop-session.sh");
        return;
    }
    LiveAudioCaptureService service;
    QCoro::waitFor(service.start());
    auto buffers = service.buffers();
    for (auto _ : state) {
        const auto atMicrophone = player.click();
        Clock::time_point heard;
        for (;;) {
            auto next = QCoro::waitFor([](BoundedStream<AudioBuffer>::Ptr s) -> QCoro::Task<std::optional<AudioBuffer>> {
                co_return co_await s->next();
            }(buffers));
            heard = Clock::now();
            if (next && hasClick(next->samples))
                break;
        }
        state.SetIterationTime(std::chrono::duration<double>(heard - atMicrophone).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        while (buffers->pending() > 0) // what arrived while sleeping is not timed
            QCoro::waitFor([](BoundedStream<AudioBuffer>::Ptr s) -> QCoro::Task<> { co_await s->next(); }(buffers));
    }
    QCoro::waitFor(service.stop());
}
BENCHMARK(BM_CaptureServiceToStream)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
