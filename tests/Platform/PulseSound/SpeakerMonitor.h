// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Listens to the headless desktop's virtual speaker through its monitor.

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>
#include <pulse/simple.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace SpeakerMonitor {

/// The monitor's sample rate.
constexpr int rate = 48000;

/// Records the speaker's monitor for `seconds` (mono, 16-bit) while
/// `during` runs on another thread, 300 ms after the recording started.
inline std::vector<qint16> recordWhile(double seconds, const std::function<void()> &during)
{
    const QByteArray monitor = qgetenv("QUENVO_TEST_MIC_SINK").append(".monitor");
    const pa_sample_spec spec{PA_SAMPLE_S16LE, rate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.fragsize = rate / 50 * 2; // 20 ms
    int error = 0;
    pa_simple *rec = pa_simple_new(nullptr, "quenvo-test", PA_STREAM_RECORD, monitor.constData(), "monitor", &spec,
                                   nullptr, &attr, &error);
    if (!rec) {
        ADD_FAILURE() << "cannot record the monitor: " << error;
        return {};
    }
    std::vector<qint16> samples(static_cast<std::size_t>(seconds * rate));
    std::thread player([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        during();
    });
    pa_simple_read(rec, samples.data(), samples.size() * sizeof(qint16), &error);
    player.join();
    pa_simple_free(rec);
    return samples;
}

/// How long the sound lasted (from the first to the last sample louder than
/// `threshold`) and its peak level.
struct Span
{
    double seconds = 0;
    int peak = 0;
};

inline Span audibleSpan(const std::vector<qint16> &samples, int threshold = 300)
{
    std::ptrdiff_t first = -1, last = -1;
    Span span;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int level = std::abs(int(samples[i]));
        span.peak = std::max(span.peak, level);
        if (level > threshold) {
            if (first < 0)
                first = std::ptrdiff_t(i);
            last = std::ptrdiff_t(i);
        }
    }
    if (first >= 0)
        span.seconds = double(last - first) / rate;
    return span;
}

} // namespace SpeakerMonitor
