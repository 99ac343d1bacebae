// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinator's own cost from a stop to the insertion call, with services
// that answer at once: what remains is the session bookkeeping, the drain of
// queued audio, the enhancement context and the refocus check. The target is
// well under a millisecond; the real latency is spent in the engine. The
// baseline is one direct call of the same instant insertion service.
#include "../tests/Core/Coordinator/CoordinatorFakes.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Runtime/VirtualClock.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "CoordinatorBench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

struct Bench {
    Bench()
    {
        application();
        settings = std::make_shared<SettingsStore>(
            std::make_unique<QSettings>(dir.filePath(u"settings.conf"_s), QSettings::IniFormat));
        settings->setSoundsEnabled(false);
        env = std::make_shared<AppEnvironment>(settings, engine, audio, std::make_shared<FakeVad>(),
                                               std::make_shared<FakeEnhancer>(), insertion,
                                               std::make_shared<FakeHotkeys>(), std::make_shared<FakeHistory>(),
                                               std::make_shared<FakeProfiles>(), std::make_shared<FakePermissions>(),
                                               std::make_shared<FakeModels>(), std::make_shared<FakePolishModels>(),
                                               std::make_shared<FakeUpdates>());
        coordinator = std::make_unique<AppCoordinator>(env, clock, std::make_shared<FakeDesktop>());
        coordinator->startStreamRouters();
    }
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    VirtualClock clock;
    std::shared_ptr<SettingsStore> settings;
    std::shared_ptr<FakeEngine> engine = std::make_shared<FakeEngine>();
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    std::shared_ptr<FakeInsertion> insertion = std::make_shared<FakeInsertion>();
    std::shared_ptr<AppEnvironment> env;
    std::unique_ptr<AppCoordinator> coordinator;
};

using Steady = std::chrono::steady_clock;

/// range(0): buffers captured during the session (20 ms each at 16 kHz).
void BM_StopToInsertCall(benchmark::State &state)
{
    Bench bench;
    Steady::time_point stopped, inserted;
    bench.insertion->onInsert = [&] { inserted = Steady::now(); };
    AudioBuffer buffer;
    buffer.sampleRate = 16000;
    buffer.channels = 1;
    buffer.samples = QList<float>(320, 0.1f);
    for (auto _ : state) {
        Tasks::detach(bench.coordinator->startDictation(std::nullopt), u"start"_s);
        bench.engine->fed.clear();
        for (int i = 0; i < state.range(0); ++i)
            bench.audio->bufferStream->push(buffer);
        bench.settle();
        inserted = {};
        stopped = Steady::now();
        Tasks::detach(bench.coordinator->stopDictation(), u"stop"_s);
        if (inserted == Steady::time_point{}) {
            state.SkipWithError("the stop did not reach the insertion without waiting");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(inserted - stopped).count());
        bench.settle();
    }
}
BENCHMARK(BM_StopToInsertCall)->Arg(0)->Arg(50)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BaselineInsertCall(benchmark::State &state)
{
    FakeInsertion insertion;
    for (auto _ : state) {
        auto task = insertion.insert(u"hello world"_s, InsertMode::directInsert);
        benchmark::DoNotOptimize(task);
    }
}
BENCHMARK(BM_BaselineInsertCall)->Unit(benchmark::kMicrosecond);

} // namespace
