// SPDX-License-Identifier: GPL-3.0-or-later
// Changing one setting while the vocabulary holds 100,000 terms (a settings
// file of about 9 MB). Target: the change costs the main thread under one
// frame (16 ms); the file is replaced off that thread. Baseline in the same
// run: the same change with an empty vocabulary, and the time until the
// file on disk holds the change (flush), which the main thread no longer
// waits for.
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QList<VocabularyTerm> vocabulary(int count)
{
    QList<VocabularyTerm> terms;
    terms.reserve(count);
    for (int i = 0; i < count; ++i)
        terms.append({.term = u"Term number %1"_s.arg(i), .replacement = u"Replacement %1"_s.arg(i)});
    return terms;
}

std::unique_ptr<SettingsStore> storeWith(const QTemporaryDir &dir, int terms)
{
    const QString path = dir.filePath(u"Quenvo-%1.conf"_s.arg(terms));
    {
        SettingsStore settings(std::make_unique<QSettings>(path, QSettings::NativeFormat));
        settings.setVocabulary(vocabulary(terms));
    }
    return std::make_unique<SettingsStore>(std::make_unique<QSettings>(path, QSettings::NativeFormat));
}

// Argument: the number of vocabulary terms. Times the main thread's part.
void BM_ChangeOneSetting(benchmark::State &state)
{
    QTemporaryDir dir;
    const auto settings = storeWith(dir, int(state.range(0)));
    bool on = false;
    for (auto _ : state) {
        settings->setSoundsEnabled(on = !on);
        state.PauseTiming();
        settings->flush(); // each change measured alone, not queued behind the last write
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChangeOneSetting)->Arg(0)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(20);

// Until the file holds the change: what a save costs in all, on any thread.
void BM_ChangeUntilOnDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    const auto settings = storeWith(dir, int(state.range(0)));
    bool on = false;
    for (auto _ : state) {
        settings->setSoundsEnabled(on = !on);
        settings->flush();
    }
}
BENCHMARK(BM_ChangeUntilOnDisk)->Arg(0)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
