// SPDX-License-Identifier: GPL-3.0-or-later
// How batch recognition groups speech regions for their shared mean: the word
// error rate and the speed of each setting on varied synthesised material
// (two and three voices taking turns, one voice reading on; sentences of
// one to twenty words; pauses from a quarter second to four and a half; and
// a conversation of sentences kept aside from tuning), against decoding every
// region alone in the same run.
#include "../tests/Support/DictationSentences.h"
#include "../tests/Support/SpokenConversation.h"
#include "Services/FileTranscription/BatchRecognizer.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/SpeechModelStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

struct Setting {
    const char *name;
    UtteranceJoining joining;
};

const std::vector<Setting> settings{
    {"alone", {0.0, 30.0, 0.0}},
    {"pause<2s_30s_keepAll", {2.0, 30.0, 1e9}},
    {"pause<2s_8s_keepAll", {2.0, 8.0, 1e9}},
    {"pause<2s_30s_keep0.3s", {2.0, 30.0, 0.3}},
    {"pause<2s_15s_keep0.3s", {2.0, 15.0, 0.3}},
    {"pause<2s_8s_keep0.3s", {2.0, 8.0, 0.3}},
    {"pause<1s_15s_keep0.3s", {1.0, 15.0, 0.3}},
};

// The varied material, and two voices taking turns on sentences kept aside
// from every choice of setting (DictationSentences::heldOut).
const std::vector<SpokenConversation::Recording> &material()
{
    static const auto recordings = [] {
        auto all = SpokenConversation::material();
        all.push_back(SpokenConversation::make(u"held-out two voices"_s, {u"rms"_s, u"slt"_s}, 20, {0.3, 0.6, 1.0, 1.6},
                                               0, 3, DictationSentences::heldOut));
        return all;
    }();
    return recordings;
}

QString modelFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        SpeechModelStore store(dir.filePath(u"Models"_s), HubClient(u"http://127.0.0.1:9"_s));
        if (!store.batchPresent(false))
            store.fetchBatch(false, {});
        return SpeechModelLayout::batchFolder(store.base(), false);
    }();
    return folder;
}

// Processor time of the calling thread, which runs the whole recognition.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void BM_Joining(benchmark::State &state, UtteranceJoining joining)
{
    BatchRecognizer recognizer(modelFolder(), joining);
    for (auto _ : state) {
        int errors = 0, words = 0;
        double audio = 0, spent = 0, cpu = 0;
        for (const auto &recording : material()) {
            const double cpuBefore = threadCpuSeconds();
            const BatchTranscription result = recognizer.transcribe(recording.samples, {});
            cpu += threadCpuSeconds() - cpuBefore;
            const int e = SynthesizedSpeech::wordErrors(recording.reference(), result.text);
            const int n = int(SynthesizedSpeech::words(recording.reference()).size());
            state.counters["wer_" + QString(recording.name).replace(u' ', u'_').toStdString()] = 100.0 * e / n;
            errors += e;
            words += n;
            audio += result.audioDuration;
            spent += result.processingTime;
        }
        state.counters["wer_pct"] = 100.0 * errors / words;
        state.counters["x_realtime"] = audio / spent;
        // Processor time too: on a busy machine the wall clock says little.
        state.counters["cpu_x_realtime"] = audio / cpu;
        state.counters["audio_s"] = audio;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const Setting &s : settings)
        benchmark::RegisterBenchmark(s.name, BM_Joining, s.joining)
            ->Iterations(1)
            ->Unit(benchmark::kSecond)
            ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
