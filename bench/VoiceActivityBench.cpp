// SPDX-License-Identifier: GPL-3.0-or-later
// The voice-activity detector's cost per second of audio (target: under 5 ms
// on one core), beside the resampling every captured second needs anyway.
#include "Services/Speech/AudioConverter.h"
#include "Services/Speech/LiveVADService.h"
#include "Services/Speech/SileroVoiceActivityDetector.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

/// A second of speech-like audio: a voiced buzz that comes and goes, with noise.
std::vector<float> secondOfAudio(int rate)
{
    std::mt19937 rng(3);
    std::normal_distribution<float> noise(0.0F, 0.02F);
    std::vector<float> samples(static_cast<size_t>(rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / rate;
        const double envelope = 0.5 + 0.5 * std::sin(2 * M_PI * 3 * t);
        samples[i] = float(0.3 * envelope * std::sin(2 * M_PI * 140 * t) * std::sin(2 * M_PI * 700 * t)) + noise(rng);
    }
    return samples;
}

/// Adds "ms_per_audio_s": milliseconds of time per second of audio.
void reportPerSecond(benchmark::State &state, double secondsOfAudio)
{
    state.counters["ms_per_audio_s"] = benchmark::Counter(
        secondsOfAudio / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

// Baseline: resampling one second of 48 kHz microphone audio to 16 kHz.
static void BM_ResampleOneSecond48k(benchmark::State &state)
{
    const auto audio = secondOfAudio(48000);
    AudioConverter converter;
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.convert(audio, 1, 48000));
    reportPerSecond(state, 1.0);
}
BENCHMARK(BM_ResampleOneSecond48k)->Unit(benchmark::kMillisecond);

// The detector alone on 16 kHz chunks of 4096 samples.
static void BM_SileroPerChunk(benchmark::State &state)
{
    const auto audio = secondOfAudio(16000);
    SileroVoiceActivityDetector detector(SileroVoiceActivityDetector::defaultModelPath(), 0.5F);
    VadStreamState stream = detector.initialState();
    const std::span<const float> chunk(audio.data(), VoiceActivityDetector::kChunkSamples);
    for (auto _ : state)
        stream = detector.process(chunk, stream);
    reportPerSecond(state, double(VoiceActivityDetector::kChunkSamples) / VoiceActivityDetector::kSampleRate);
}
BENCHMARK(BM_SileroPerChunk)->Unit(benchmark::kMillisecond);

// The whole service path: 48 kHz buffers of 4096 frames in, resampled,
// chunked and analysed, on the service's own thread.
static void BM_ServicePerSecond48k(benchmark::State &state)
{
    int argc = 0;
    static QCoreApplication app(argc, nullptr);
    const auto audio = secondOfAudio(48000);
    LiveVADService service;
    QCoro::waitFor(service.prepare(0.5));
    for (auto _ : state) {
        for (size_t at = 0; at + 4096 <= audio.size(); at += 4096) {
            AudioBuffer buffer{QList<float>(audio.begin() + qsizetype(at), audio.begin() + qsizetype(at + 4096)), 48000, 1};
            benchmark::DoNotOptimize(QCoro::waitFor(service.process(std::move(buffer))));
        }
    }
    reportPerSecond(state, double(audio.size() / 4096 * 4096) / 48000.0);
}
// The work runs on the service's thread: count wall time.
BENCHMARK(BM_ServicePerSecond48k)->Unit(benchmark::kMillisecond)->UseRealTime();
