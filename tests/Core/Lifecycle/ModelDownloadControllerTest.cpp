// SPDX-License-Identifier: GPL-3.0-or-later
// Model downloads: progress mirrored in order, one download per model shared
// by every caller, refreshes, the polish model, repair and reveal.
#include "LifecycleFixture.h"

#include "Core/Lifecycle/ModelDownloadController.h"
#include "Core/Lifecycle/ProgressMirror.h"
#include "Core/Settings/SettingsStore.h"
#include "Support/CoroTest.h"

#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using State = ModelDownloadState;

// Runs a ModelDownloadController over fakes and checks what it writes into the host and what it
// asks of the fake managers. A test scripts the outcome through downloadSteps, states or polish
// steps, then drives a call to its end with CoroTest::run or leaves it pending with startTask,
// whose flag turns true when the call ends. Setting gated holds a download half-way until open(),
// so that a second request can overlap it. Waiting runs on the world's clock, so advance() decides
// which of a joiner's 250 ms checks have happened.
class ModelDownloadControllerTest : public ::testing::Test
{
protected:
    // Members are built in the order they are declared, so world and revealer must stay above
    // downloads, which is constructed from both.
    LifecycleWorld world;
    std::shared_ptr<FakeRevealer> revealer = std::make_shared<FakeRevealer>();
    ModelDownloadController downloads{world.env, world.host, world.clock, revealer};
};

TEST_F(ModelDownloadControllerTest, MirrorsEveryProgressReportInOrderBeforeReturning)
{
    world.models->downloadSteps = {State::downloading(0), State::downloading(0.4), State::compiling(), State::ready()};
    // With no setting made, downloads use balanced, as the latency test further down shows;
    // accurate therefore proves that the setting is read.
    world.settings->setDefaultLatency(LatencyPreset::accurate);
    CoroTest::run(downloads.downloadModel(ModelKind::english));
    // No settle() comes between the call and this check, so a report still queued when the
    // download returned would be missing from the history.
    EXPECT_EQ(world.host.downloadHistory, world.models->downloadSteps);
    EXPECT_EQ(world.models->latencies, QList<LatencyPreset>{LatencyPreset::accurate});
    EXPECT_EQ(world.host.diskSizes.value(ModelKind::english), 1000) << "the finished model's size is read at once";
}

TEST_F(ModelDownloadControllerTest, ReportsFromAnotherThreadArriveOnTheMainThreadInOrder)
{
    world.models->downloadSteps = {};
    QList<State> seen;
    // The context lives in the test's own thread, and its thread is where the mirror must run the
    // callback, whichever thread reports.
    QObject context;
    auto mirror = ProgressMirror::create(&context, [&](const State &s) {
        EXPECT_EQ(QThread::currentThread(), context.thread());
        seen.append(s);
    });
    auto handler = mirror->handler();
    // The handler is captured by value, so the worker calls its own copy.
    std::thread worker([handler] {
        for (int i = 0; i <= 10; ++i)
            handler(State::downloading(i / 10.0));
    });
    // Joining first means that the eleven reports have been made before settle() delivers them;
    // the other way round, late ones could be missed.
    worker.join();
    LifecycleWorld::settle();
    // An assertion rather than an expectation, because the loop below would index past the end of
    // a shorter list.
    ASSERT_EQ(seen.size(), 11);
    // Both sides compute i / 10.0, so the doubles are identical and need no tolerance.
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(seen[i], State::downloading(i / 10.0));
}

TEST_F(ModelDownloadControllerTest, ASecondRequestJoinsTheRunningDownloadAndEndsWithIt)
{
    world.models->gated = true;
    auto first = startTask(downloads.downloadModel(ModelKind::english));
    // Lets the first request reach the gate and publish its progress, which is what the second
    // request finds and joins.
    world.settle();
    auto second = startTask(downloads.downloadModel(ModelKind::english));
    // Four of the joiner's checks pass here, at 250, 500, 750 and 1000 ms, and none of them may
    // end it while the gate is closed.
    world.advance(1000ms);
    EXPECT_FALSE(*first);
    EXPECT_FALSE(*second);
    EXPECT_EQ(world.host.downloadStates.value(ModelKind::english), State::downloading(0.5));

    // A refresh that asks the manager (which knows nothing of the running
    // download) neither hides the progress nor lets a third caller start over.
    CoroTest::run(downloads.refreshDownloadStates());
    EXPECT_EQ(world.host.downloadStates.value(ModelKind::english), State::downloading(0.5));
    auto third = startTask(downloads.downloadModel(ModelKind::english));

    world.models->open();
    // This lets the owner of the download finish but moves no virtual time, so the joiners are
    // still waiting for their check at 1250 ms.
    world.settle();
    EXPECT_TRUE(*first);
    EXPECT_FALSE(*second) << "a joiner sees the end at its next 250 ms check";
    world.advance(250ms);
    EXPECT_TRUE(*second);
    EXPECT_TRUE(*third);
    // Three requests led to a single call to the manager.
    EXPECT_EQ(world.models->downloads.size(), 1);
    EXPECT_EQ(world.host.downloadStates.value(ModelKind::english), State::ready());
}

TEST_F(ModelDownloadControllerTest, AMirroredDownloadIsWaitedForEvery250MillisecondsUntilItEndsOrTheCallerStops)
{
    // The state is put into the host by hand with no download behind it: the mirrored state alone
    // makes a request wait instead of starting a download.
    world.host.downloadStates.insert(ModelKind::english, State::downloading(0.4));
    auto joined = startTask(downloads.downloadModel(ModelKind::english));
    // Checks fall at 250, 500 and 750 ms. The failure is stored at 600 ms, so at 700 ms the caller
    // has not seen it yet.
    world.advance(600ms);
    world.host.downloadStates.insert(ModelKind::english, State::failed(u"disk full"_s));
    world.advance(100ms);
    EXPECT_FALSE(*joined);
    world.advance(50ms); // the check at 750 ms
    EXPECT_TRUE(*joined);
    // A failure ends the wait like any other end; the joiner does not start a download of its own.
    EXPECT_TRUE(world.models->downloads.isEmpty());

    // Compiling counts as running too, so this request also waits.
    world.host.downloadStates.insert(ModelKind::english, State::compiling());
    std::stop_source stop;
    auto cancelled = startTask(downloads.downloadModel(ModelKind::english, stop.get_token()));
    world.advance(300ms);
    // The stop comes at 300 ms, between the checks at 250 and 500 ms. The caller ends without more
    // virtual time, so a stop cuts the pause short.
    stop.request_stop();
    world.settle();
    EXPECT_TRUE(*cancelled);
    EXPECT_TRUE(world.models->downloads.isEmpty());
}

TEST_F(ModelDownloadControllerTest, ARequestForAnotherLatencyFetchesItsVariantAfterTheRunningOne)
{
    world.models->gated = true;
    auto first = startTask(downloads.downloadModel(ModelKind::english));
    world.settle();
    // The setting changes while the balanced variant is still being fetched, so joining that
    // download is not enough for the second request.
    world.settings->setDefaultLatency(LatencyPreset::turbo);
    auto second = startTask(downloads.downloadModel(ModelKind::english));
    world.models->open();
    // The gate must be off before the second request starts its own download, or that one would be
    // held as well.
    world.models->gated = false;
    // The first 250 ms bring the check that sees the running download end; the rest leaves room
    // for the turbo download that follows.
    world.advance(500ms);
    EXPECT_TRUE(*first && *second);
    EXPECT_EQ(world.models->latencies, (QList<LatencyPreset>{LatencyPreset::balanced, LatencyPreset::turbo}));
}

TEST_F(ModelDownloadControllerTest, ARepairWaitsForTheRunningDownloadBeforeDeletingAnything)
{
    world.models->gated = true;
    auto download = startTask(downloads.downloadModel(ModelKind::multilingual));
    world.settle();
    auto repair = startTask(downloads.repairModel(ModelKind::multilingual));
    // Two checks pass with the download still held, and the repair has not reached the manager.
    world.advance(500ms);
    EXPECT_TRUE(world.models->repairs.isEmpty());
    world.models->gated = false;
    world.models->open();
    // Brings the repair to its check at 750 ms, the first one after the download ended.
    world.advance(250ms);
    EXPECT_TRUE(*download && *repair);
    EXPECT_EQ(world.models->repairs, QList<ModelKind>{ModelKind::multilingual});
    EXPECT_EQ(world.host.downloadStates.value(ModelKind::multilingual), State::ready());
}

TEST_F(ModelDownloadControllerTest, RefreshReadsBothKindsAndKeepsSizesOnlyForReadyModels)
{
    world.models->states.insert(ModelKind::english, State::ready());
    // A stale size for a model the manager does not report as ready; the refresh has to remove it,
    // not just add the English one.
    world.host.diskSizes.insert(ModelKind::multilingual, 77);
    CoroTest::run(downloads.refreshDownloadStates());
    // The history also fixes the order of the reads: English first, then multilingual.
    EXPECT_EQ(world.host.downloadHistory, (QList<State>{State::ready(), State::notDownloaded()}));
    EXPECT_EQ(world.host.diskSizes, (QHash<ModelKind, qint64>{{ModelKind::english, 1000}}));
}

TEST_F(ModelDownloadControllerTest, BatchDownloadMirrorsIntoTheBatchStatesAndRefreshesThem)
{
    CoroTest::run(downloads.downloadBatchModel(ModelKind::english));
    EXPECT_EQ(world.host.batchStates.value(ModelKind::english), State::ready());
    // Multilingual was never requested, so its entry can only come from the refresh that follows
    // the download.
    EXPECT_EQ(world.host.batchStates.value(ModelKind::multilingual), State::notDownloaded());
    EXPECT_EQ(world.host.batchDiskSizes, (QHash<ModelKind, qint64>{{ModelKind::english, 1000}}));
    // Batch models have their own states; writing to the ordinary ones would show a download that
    // is not running there.
    EXPECT_TRUE(world.host.downloadStates.isEmpty());
}

TEST_F(ModelDownloadControllerTest, AFailedBatchDownloadStaysFailedInsteadOfReadingAsNotDownloaded)
{
    world.models->downloadSteps = {State::downloading(0.2), State::failed(u"hub unreachable"_s)};
    CoroTest::run(downloads.downloadBatchModel(ModelKind::multilingual));
    // A batch download is followed by a refresh, and plainly storing what that reads would replace
    // the failure and lose its reason.
    EXPECT_EQ(world.host.batchStates.value(ModelKind::multilingual), State::failed(u"hub unreachable"_s));
}

TEST_F(ModelDownloadControllerTest, DeletingUnloadsTheEngineFirstWhenAskedThenRereadsTheStates)
{
    world.models->states.insert(ModelKind::english, State::ready());
    world.models->batchStates.insert(ModelKind::english, State::ready());
    CoroTest::run(downloads.refreshDownloadStates());
    CoroTest::run(downloads.refreshBatchDownloadStates());
    // Set by hand, since no warm-up runs here; the unload below must clear it.
    world.host.loadedModel = ModelKind::english;

    // The second argument asks for the engine to be unloaded as well.
    CoroTest::run(downloads.deleteModel(ModelKind::english, true));
    EXPECT_EQ(world.engine->calls.count(u"unload"_s), 1);
    EXPECT_EQ(world.host.loadedModel, std::nullopt);
    EXPECT_EQ(world.models->deletions, QList<ModelKind>{ModelKind::english});
    EXPECT_EQ(world.host.downloadStates.value(ModelKind::english), State::notDownloaded());
    EXPECT_FALSE(world.host.diskSizes.contains(ModelKind::english));

    CoroTest::run(downloads.deleteBatchModel(ModelKind::english));
    // The count covers the whole test, so 1 means that the batch deletion added no unload to the
    // earlier one.
    EXPECT_EQ(world.engine->calls.count(u"unload"_s), 1) << "a batch model is not the engine's";
    EXPECT_EQ(world.host.batchStates.value(ModelKind::english), State::notDownloaded());
}

TEST_F(ModelDownloadControllerTest, NothingIsDeletedWhileItsDownloadRuns)
{
    world.models->gated = true;
    auto download = startTask(downloads.downloadModel(ModelKind::multilingual));
    world.settle();
    // The call returns while the download is still held: a deletion is dropped at once, whereas a
    // repair waits for its turn.
    CoroTest::run(downloads.deleteModel(ModelKind::multilingual, false));
    EXPECT_TRUE(world.models->deletions.isEmpty());
    world.models->open();
    world.settle();
    EXPECT_TRUE(*download);
    EXPECT_EQ(world.host.downloadStates.value(ModelKind::multilingual), State::ready());
}

TEST_F(ModelDownloadControllerTest, PolishDownloadPrewarmsOnlyWithPolishOnAndReadsItsSize)
{
    world.settings->setPolishEnabled(false);
    CoroTest::run(downloads.downloadPolishModel());
    // With polish off the model is still downloaded and its size read; only the pre-warm is left
    // out.
    EXPECT_EQ(world.host.polishHistory, world.polish->steps);
    EXPECT_EQ(world.enhancer->prewarmCount, 0);
    EXPECT_EQ(world.host.polishDiskSize, 4000);

    world.settings->setPolishEnabled(true);
    CoroTest::run(downloads.downloadPolishModel());
    EXPECT_EQ(world.enhancer->prewarmCount, 1);

    world.polish->steps = {State::failed(u"no space"_s)};
    CoroTest::run(downloads.downloadPolishModel());
    EXPECT_EQ(world.host.polishState, State::failed(u"no space"_s));
    // The size falls back from 4000 to 0 on failure, and the pre-warm count stays at 1 although
    // polish is on.
    EXPECT_EQ(world.host.polishDiskSize, 0);
    EXPECT_EQ(world.enhancer->prewarmCount, 1);
}

TEST_F(ModelDownloadControllerTest, PolishDownloadInProgressReturnsAtOnce)
{
    // Unlike a request for a speech model, this one does not wait for the running download to end.
    world.host.polishState = State::compiling();
    CoroTest::run(downloads.downloadPolishModel());
    EXPECT_EQ(world.polish->downloads, 0);
}

TEST_F(ModelDownloadControllerTest, RemovingThePolishModelStoresWhatTheManagerReports)
{
    world.polish->current = State::ready();
    CoroTest::run(downloads.refreshPolishModelState());
    EXPECT_EQ(world.host.polishState, State::ready());
    EXPECT_EQ(world.host.polishDiskSize, 4000);
    CoroTest::run(downloads.removePolishModel());
    EXPECT_EQ(world.polish->removals, 1);
    EXPECT_EQ(world.host.polishState, State::notDownloaded());
    // The state and the size change together, so no size is left behind for a removed model.
    EXPECT_EQ(world.host.polishDiskSize, 0);
}

TEST_F(ModelDownloadControllerTest, RevealShowsOnlyModelsThatAreOnDisk)
{
    CoroTest::run(downloads.revealModel(ModelKind::english));
    CoroTest::run(downloads.revealBatchModel(ModelKind::english));
    EXPECT_TRUE(revealer->revealed.isEmpty());
    // Each kind is ready in one set only, and the two expected paths differ in folder, so a lookup
    // in the wrong set would reveal nothing.
    world.models->states.insert(ModelKind::english, State::ready());
    world.models->batchStates.insert(ModelKind::multilingual, State::ready());
    CoroTest::run(downloads.revealModel(ModelKind::english));
    CoroTest::run(downloads.revealBatchModel(ModelKind::multilingual));
    EXPECT_EQ(revealer->revealed, (QStringList{u"/nonexistent/models/english"_s, u"/nonexistent/batch/multilingual"_s}));
}

TEST(ModelDownloadProgressTest, ProgressIsTheFractionOrOneWhileCompilingElseNone)
{
    struct Case {
        // No value stands for a model without a recorded state, which gives no progress rather
        // than 0.
        std::optional<State> state;
        std::optional<double> progress;
    };
    const Case cases[] = {
        {State::downloading(0.4), 0.4}, {State::compiling(), 1.0},           {State::ready(), std::nullopt},
        {State::failed(u"x"_s), std::nullopt}, {State::notDownloaded(), std::nullopt}, {std::nullopt, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ModelDownloadController::progressOf(c.state), c.progress);
}
