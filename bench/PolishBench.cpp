// SPDX-License-Identifier: GPL-3.0-or-later
// The local polish model on 2 threads, with random weights in the shape of
// the real one (Qwen3 1.7 B: 28 layers of 2048, 4-bit): the load time, the
// resident memory once loaded, and one 60-word dictation answered with 80
// generated tokens. Target: under 3 s for the dictation. Baseline: the same
// dictation through a tiny model of the same kind, measured in the same run.
// The reply's two parts are timed apart, to hold beside the runtime's own
// benchmark at the same shape: the dictation read in (a reply of one token)
// and the rate of the tokens generated after it.
// QUENVO_BENCH_MODEL_DIR=<folder> keeps the written models there, so that a
// second run does not write them again (minutes for the large one).
#include "Services/Polish/LlamaPolishRuntime.h"
#include "Services/Polish/LocalModelPolisher.h"

#include "Services/Polish/TinyModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Every reply gets a dictation whose start differs from the one before, as a
// user's next dictation does: the runtime keeps what it read of the last one,
// and the same words twice would skip reading them.
const QString dictation = u"I talked to the design team this morning and they want the new settings page "
                          u"ready by friday, no wait, by next monday, because the review moved. can you check "
                          u"whether the export button still works on the history page and send me a short "
                          u"note about what is missing before the meeting"_s;

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

const QString &modelFile(bool fullSize)
{
    static QTemporaryDir dir;
    static QString paths[2];
    QString &path = paths[fullSize ? 1 : 0];
    if (path.isEmpty()) {
        path = qEnvironmentVariable("QUENVO_BENCH_MODEL_DIR", dir.path()) + (fullSize ? u"/full.gguf"_s : u"/tiny.gguf"_s);
        if (QFile::exists(path))
            return path;
        TinyModel::Shape shape;
        if (fullSize)
            shape = {2048, 28, 6144, 16, 8, 128, true};
        if (!TinyModel::write(path, QStringLiteral(QUENVO_LLAMA_VOCAB), shape))
            path.clear();
    }
    return path;
}

constexpr int replyTokens = 80;

void polishDictation(benchmark::State &state)
{
    const QString &file = modelFile(state.range(0) != 0);
    if (file.isEmpty()) {
        state.SkipWithError("could not write the model");
        return;
    }
    LlamaPolishRuntime runtime(2);
    const double before = residentMegabytes();
    QElapsedTimer load;
    load.start();
    runtime.load(file);
    // As the polisher does once a model is loaded.
    runtime.warmUp(LocalModelPolisher::instructions());
    state.counters["load_s"] = double(load.elapsed()) / 1000.0;
    state.counters["resident_MB"] = residentMegabytes() - before;
    double readIn = 0, whole = 0;
    int said = 0;
    const auto next = [&said] { return (++said % 2 ? u"so "_s : u"and "_s) + dictation; };
    for (auto _ : state) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // A reply that misses the deadline comes back empty: its time is the deadline's, not the reply's.
        state.PauseTiming();
        QElapsedTimer clock;
        clock.start();
        const bool firstToken = runtime.respond(LocalModelPolisher::instructions(), next(), {deadline, 1}).has_value();
        readIn += double(clock.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
        clock.start();
        if (!firstToken || !runtime.respond(LocalModelPolisher::instructions(), next(), {deadline, replyTokens})) {
            state.SkipWithError("no reply within 60 s");
            return;
        }
        whole += double(clock.nsecsElapsed()) / 1e6;
    }
    const double runs = double(state.iterations());
    state.counters["read_in_ms"] = readIn / runs;
    state.counters["generated_tok_s"] = (replyTokens - 1) * 1000.0 * runs / std::max(whole - readIn, 1.0);
}

} // namespace

BENCHMARK(polishDictation)->Arg(0)->Name("baseline_tiny_model")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(polishDictation)->Arg(1)->Name("polish_60_words_1.7B_4bit")->Unit(benchmark::kMillisecond)->Iterations(3);
