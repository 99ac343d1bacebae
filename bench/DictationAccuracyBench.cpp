// SPDX-License-Identifier: GPL-3.0-or-later
// Word errors of the dictation engine's final text against decoding the same
// audio as one whole utterance, on everyday dictation (DictationSentences)
// spoken by every flite voice and three espeak-ng voices (one narrowed to
// 8 kHz), synthesised at run time. The engine hears the dictations in two
// orders: the voice changing from one dictation to the next ("mixed", at
// every latency preset), and runs of one voice ("runs", balanced preset). The
// sentences kept aside are reported on their own. espeak-ng voices measure
// robustness: the recogniser gets most of their words wrong either way.
//
// Then the wait from the last buffer of a 3-5 s dictation, fed as a
// microphone delivers it (100 ms buffers in real time), to the final text.
//
//   taskset -c 0,1 build/bench/DictationAccuracyBench
// QUENVO_BENCH_SET=tuning|held-out limits the sentences, QUENVO_BENCH_VOICES
// (labels, comma-separated) the voices, QUENVO_BENCH_SENTENCES=N the first N
// sentences of each set, QUENVO_BENCH_QUICK=1 decodes at the
// balanced preset in the mixed order only, QUENVO_BENCH_LATENCY=0 skips the
// timing.
#include "../tests/Support/DictationSentences.h"
#include "../tests/Support/SynthesizedSpeech.h"
#include "Services/Speech/LiveModelManager.h"
#include "Services/Speech/LiveTranscriptionEngine.h"
#include "Services/Speech/PocketsphinxDecoder.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/SpeechModelStore.h"

#include <QCoreApplication>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

using namespace Qt::StringLiterals;
using SynthesizedSpeech::Voice;

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t bufferSamples = 1600;

struct Dictation {
    const Voice *voice = nullptr;
    QString text;
    std::vector<float> audio;
};

struct Tally {
    int errors = 0;
    int words = 0;
    double percent() const { return words ? 100.0 * errors / words : 0.0; }
};

std::vector<const Voice *> voices()
{
    const QStringList wanted = qEnvironmentVariable("QUENVO_BENCH_VOICES").split(u',', Qt::SkipEmptyParts);
    std::vector<const Voice *> out;
    for (const Voice &v : SynthesizedSpeech::allVoices())
        if (wanted.isEmpty() || wanted.contains(v.label))
            out.push_back(&v);
    return out;
}

// Every sentence in every voice, synthesised on a few threads, in the
// "mixed" order: sentence by sentence, the voices rotated so that no two
// dictations in a row share one.
std::vector<Dictation> speak(const QStringList &sentences, const std::vector<const Voice *> &speakers)
{
    std::vector<Dictation> all;
    for (qsizetype i = 0; i < sentences.size(); ++i)
        for (size_t k = 0; k < speakers.size(); ++k)
            all.push_back({speakers[(size_t(i) + k) % speakers.size()], sentences[i], {}});
    std::vector<std::future<void>> jobs;
    const size_t threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    for (size_t t = 0; t < threads; ++t)
        jobs.push_back(std::async(std::launch::async, [&all, t, threads] {
            for (size_t i = t; i < all.size(); i += threads)
                all[i].audio = SynthesizedSpeech::withRoomTone(SynthesizedSpeech::speak(*all[i].voice, all[i].text), uint32_t(i + 1));
        }));
    for (auto &job : jobs)
        job.get();
    return all;
}

// The same dictations in runs of one voice.
std::vector<const Dictation *> inRuns(const std::vector<Dictation> &mixed, const std::vector<const Voice *> &speakers)
{
    std::vector<const Dictation *> out;
    for (const Voice *v : speakers)
        for (const Dictation &d : mixed)
            if (d.voice == v)
                out.push_back(&d);
    return out;
}

QList<float> slice(const std::vector<float> &audio, size_t at)
{
    return QList<float>(audio.begin() + qsizetype(at), audio.begin() + qsizetype(std::min(audio.size(), at + bufferSamples)));
}

QString dictate(LiveTranscriptionEngine &engine, const std::vector<float> &audio)
{
    QCoro::waitFor(engine.startSession());
    for (size_t at = 0; at < audio.size(); at += bufferSamples)
        QCoro::waitFor(engine.feed(AudioBuffer{slice(audio, at), 16000, 1}));
    const QString text = QCoro::waitFor(engine.finishSession());
    while (engine.events()->pending() > 0)
        QCoro::waitFor([&]() -> QCoro::Task<> { co_await engine.events()->next(); }());
    return text;
}

// Milliseconds from the last buffer of `audio`, fed in real time, to the text.
double releaseToText(LiveTranscriptionEngine &engine, const std::vector<float> &audio)
{
    QCoro::waitFor(engine.startSession());
    std::vector<QCoro::Task<>> feeds;
    auto due = Clock::now();
    for (size_t at = 0; at < audio.size(); at += bufferSamples) {
        std::this_thread::sleep_until(due);
        feeds.push_back(engine.feed(AudioBuffer{slice(audio, at), 16000, 1}));
        due += std::chrono::milliseconds(100);
    }
    const auto release = Clock::now();
    QCoro::waitFor(engine.finishSession());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - release).count();
    for (auto &feed : feeds)
        QCoro::waitFor(std::move(feed));
    while (engine.events()->pending() > 0)
        QCoro::waitFor([&]() -> QCoro::Task<> { co_await engine.events()->next(); }());
    return ms;
}

using Column = QMap<const Voice *, Tally>;

void count(Column &column, const Dictation &d, const QString &text)
{
    column[d.voice].errors += SynthesizedSpeech::wordErrors(d.text, text);
    column[d.voice].words += int(SynthesizedSpeech::words(d.text).size());
}

void printTable(const char *title, const std::vector<const Voice *> &speakers, const QStringList &names,
                const QList<Column> &columns)
{
    std::printf("\n%s: word error rate %% (whole = the same audio decoded as one utterance)\n%-9s", title, "voice");
    for (const QString &name : names)
        std::printf(" %10s", qPrintable(name));
    std::printf(" %10s\n", "worst gap");
    Tally whole, worst;
    QList<Tally> sums(columns.size());
    for (const Voice *v : speakers) {
        std::printf("%-9s", qPrintable(v->label));
        double gap = -1e9;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const Tally t = columns[c].value(v);
            std::printf(" %10.1f", t.percent());
            if (c > 0)
                gap = std::max(gap, t.percent() - columns[0].value(v).percent());
            if (v->accurate()) {
                sums[c].errors += t.errors;
                sums[c].words += t.words;
            }
        }
        std::printf(" %+10.1f\n", gap);
    }
    std::printf("%-9s", "flite");
    for (const Tally &t : sums)
        std::printf(" %10.1f", t.percent());
    std::printf("\n");
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir base;
    auto models = std::make_shared<LiveModelManager>(
        std::make_shared<SpeechModelStore>(base.path(), HubClient(u"http://127.0.0.1:9"_s)));
    LiveTranscriptionEngine engine(models);
    const auto presets = allCases<LatencyPreset>();
    QCoro::waitFor(engine.prepare(ModelKind::english, std::nullopt, LatencyPreset::balanced));
    PocketsphinxDecoder whole(SpeechModelLayout::englishFolder(base.path(),
                                                               LiveModelManager::supportedChunkMs(LatencyPreset::balanced)));
    const std::vector<const Voice *> speakers = voices();
    const QString only = qEnvironmentVariable("QUENVO_BENCH_SET");
    std::vector<Dictation> latencyMaterial;
    for (const auto &[title, sentences] : {std::pair{"tuning", DictationSentences::tuning},
                                           std::pair{"held-out", DictationSentences::heldOut}}) {
        if (!only.isEmpty() && only != QLatin1String(title))
            continue;
        const auto start = Clock::now();
        const qsizetype limit = qEnvironmentVariableIntValue("QUENVO_BENCH_SENTENCES");
        const std::vector<Dictation> mixed = speak(limit > 0 ? sentences.first(std::min(limit, sentences.size())) : sentences,
                                                   speakers);
        QStringList names{u"whole"_s};
        QList<Column> columns(1);
        std::vector<int16_t> pcm;
        for (const Dictation &d : mixed) {
            PocketsphinxDecoder::toInt16(d.audio, pcm);
            whole.startStream();
            count(columns[0], d, whole.decodeUtterance(pcm).text);
        }
        const bool quick = qEnvironmentVariable("QUENVO_BENCH_QUICK") == u"1"_s;
        for (LatencyPreset preset : presets) {
            if (quick && preset != LatencyPreset::balanced)
                continue;
            QCoro::waitFor(engine.prepare(ModelKind::english, std::nullopt, preset));
            names << rawValue(preset);
            columns.append(Column{});
            for (const Dictation &d : mixed)
                count(columns.back(), d, dictate(engine, d.audio));
            std::fprintf(stderr, "%s: %s done\n", title, qPrintable(rawValue(preset)));
        }
        if (!quick) {
            QCoro::waitFor(engine.prepare(ModelKind::english, std::nullopt, LatencyPreset::balanced));
            names << u"runs"_s;
            columns.append(Column{});
            for (const Dictation *d : inRuns(mixed, speakers))
                count(columns.back(), *d, dictate(engine, d->audio));
        }
        printTable(title, speakers, names, columns);
        std::printf("(%zu dictations, %.0f s)\n", mixed.size(),
                    std::chrono::duration<double>(Clock::now() - start).count());
        for (const Dictation &d : mixed)
            if (d.voice->accurate() && d.audio.size() >= 3 * 16000 && d.audio.size() <= 5 * 16000)
                latencyMaterial.push_back(d);
        std::fflush(stdout);
    }
    if (qEnvironmentVariable("QUENVO_BENCH_LATENCY") == u"0"_s)
        return 0;
    std::printf("\nlast buffer -> final text, 3-5 s dictations fed in real time\n%-9s %8s %8s %5s\n", "preset",
                "p50 ms", "p90 ms", "runs");
    for (LatencyPreset preset : presets) {
        QCoro::waitFor(engine.prepare(ModelKind::english, std::nullopt, preset));
        std::vector<double> ms;
        for (size_t i = 0; i < latencyMaterial.size() && i < 12; ++i)
            ms.push_back(releaseToText(engine, latencyMaterial[i * latencyMaterial.size() / 12].audio));
        std::printf("%-9s %8.1f %8.1f %5zu\n", qPrintable(rawValue(preset)), percentile(ms, 0.5), percentile(ms, 0.9),
                    ms.size());
    }
    return 0;
}
