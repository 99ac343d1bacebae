// SPDX-License-Identifier: GPL-3.0-or-later
// Recognition cost: the same recording decoded by pocketsphinx directly and
// through the transcription engine (serial chain, conversion, chunked
// partials), the real-time factor, and the wait from the last buffer to the
// final text.
#include "../tests/Support/SynthesizedSpeech.h"
#include "Services/Speech/LiveModelManager.h"
#include "Services/Speech/LiveTranscriptionEngine.h"
#include "Services/Speech/PocketsphinxDecoder.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/SpeechModelStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

// Measures what the engine adds to recognition by timing two routes over the same samples, both
// fed in steps of 1600. The benchmark function prepares one engine and one recording per latency
// preset; each iteration then runs the raw decoder first and the engine second, adding their
// seconds to running sums. The timing counters are worked out from those sums after the loop.
double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// About five seconds of speech.
std::vector<float> utterance()
{
    return SynthesizedSpeech::speak(u"slt"_s, u"please send me the report before the meeting tomorrow "
                                              "and we need to buy more milk and bread"_s);
}

// Loading the decoder and converting to 16-bit happen before the clock starts, so the result
// covers only process() and endUtterance().
double decodeRaw(const QString &folder, const std::vector<float> &audio)
{
    PocketsphinxDecoder decoder(folder);
    std::vector<int16_t> pcm;
    PocketsphinxDecoder::toInt16(audio, pcm);
    const auto start = Clock::now();
    for (size_t at = 0; at < pcm.size(); at += 1600)
        decoder.process(std::span(pcm).subspan(at, std::min<size_t>(1600, pcm.size() - at)));
    benchmark::DoNotOptimize(decoder.endUtterance());
    return seconds(start);
}

// Decodes through the engine; gives the whole time and the wait for the final.
std::pair<double, double> decodeEngine(LiveTranscriptionEngine &engine, const std::vector<float> &audio)
{
    const auto start = Clock::now();
    QCoro::waitFor(engine.startSession());
    // 1600 samples are 100 ms at 16 kHz; the last step takes what is left, so 4000 samples go in
    // as 1600, 1600 and 800.
    for (size_t at = 0; at < audio.size(); at += 1600)
        QCoro::waitFor(engine.feed(AudioBuffer{QList<float>(audio.begin() + long(at), audio.begin() + long(std::min(audio.size(), at + 1600))), 16000, 1}));
    const auto lastChunk = Clock::now();
    benchmark::DoNotOptimize(QCoro::waitFor(engine.finishSession()));
    // Empties the event queue before the engine is used again by the next iteration; next() is
    // awaited only while something is pending.
    while (engine.events()->pending() > 0)
        QCoro::waitFor([&]() -> QCoro::Task<> { co_await engine.events()->next(); }());
    // Both spans are read after the drain, so each includes it.
    return {seconds(start), seconds(lastChunk)};
}

void BM_EngineAgainstRawPocketsphinx(benchmark::State &state)
{
    int argc = 0;
    static QCoreApplication app(argc, nullptr);
    const auto latency = LatencyPreset(state.range(0));
    QTemporaryDir base;
    auto models = std::make_shared<LiveModelManager>(std::make_shared<SpeechModelStore>(base.path(), HubClient(u"http://127.0.0.1:9"_s)));
    LiveTranscriptionEngine engine(models);
    QCoro::waitFor(engine.prepare(ModelKind::english, std::nullopt, latency));
    const QString folder = SpeechModelLayout::englishFolder(base.path(), LiveModelManager::supportedChunkMs(latency));
    const std::vector<float> audio = utterance();
    const double audioSeconds = double(audio.size()) / 16000.0;
    double raw = 0, ours = 0, finalWait = 0;
    for (auto _ : state) {
        raw += decodeRaw(folder, audio);
        const auto [total, wait] = decodeEngine(engine, audio);
        ours += total;
        finalWait += wait;
    }
    const double n = double(state.iterations());
    state.counters["audio_s"] = audioSeconds;
    // The iteration count cancels out here but not in the rtf: sums of 1.5 s raw and 1.8 s ours
    // give 1.2, and over 3 iterations of 5 s of audio an rtf of 0.12.
    state.counters["overhead_ratio"] = ours / raw;
    state.counters["rtf"] = ours / n / audioSeconds;
    state.counters["final_ms"] = finalWait / n * 1000.0;
    state.SetLabel(rawValue(latency).toStdString());
}

} // namespace

BENCHMARK(BM_EngineAgainstRawPocketsphinx)->DenseRange(0, 2)->Iterations(3)->Unit(benchmark::kMillisecond);
