// SPDX-License-Identifier: GPL-3.0-or-later
// Warm-up of the chosen model, superseding warm-ups, switching, the idle
// unload on virtual time and the polish pre-warm.
#include "LifecycleFixture.h"

#include "Core/Lifecycle/ModelDownloadController.h"
#include "Core/Lifecycle/WarmupController.h"
#include "Core/Settings/SettingsStore.h"
#include "Support/CoroTest.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using State = ModelDownloadState;

// Runs a WarmupController with a real ModelDownloadController over the fakes. A warm-up gets the
// chosen model onto the disk if needed, joining a running download, then prepares the engine and
// reports through the host's loadedModel, warming flag and banners. When warm-ups overlap, only
// the newest may clear the flag or show a banner. The idle unload is a separate delay on the
// virtual clock: each new schedule replaces the pending one, and the status at its end decides
// whether the engine, polish and voice detection models are unloaded.
class WarmupControllerTest : public ::testing::Test
{
protected:
    LifecycleWorld world;
    // With this setting off, scheduleIdleUnload() starts no delay, so the idle tests need it on.
    void SetUp() override { world.settings->setUnloadWhenIdle(true); }

    // No test here reveals a model, so there is no revealer. The warm-up controller below is
    // constructed from this one, which fixes their order.
    ModelDownloadController downloads{world.env, world.host, world.clock, nullptr};
    WarmupController warmup{world.env, world.host, downloads, world.clock};
};

TEST_F(WarmupControllerTest, AReadyModelIsPreparedWithTheTripleAndTheStatesRefreshed)
{
    world.models->states.insert(ModelKind::english, State::ready());
    CoroTest::run(warmup.warmActiveModel());
    EXPECT_TRUE(world.models->downloads.isEmpty());
    EXPECT_EQ(world.engine->calls, QStringList{u"prepare"_s});
    EXPECT_EQ(world.host.loadedModel, ModelKind::english);
    // The flag's history shows one change each way, so it was neither set twice nor left on.
    EXPECT_EQ(world.host.warmingUp, (QList<bool>{true, false}));
    EXPECT_EQ(world.host.diskSizes.value(ModelKind::english), 1000) << "refreshed after the preparation";
    EXPECT_TRUE(world.host.banners.isEmpty());
}

TEST_F(WarmupControllerTest, AMissingModelIsDownloadedFirstThenPrepared)
{
    world.settings->setPrimaryModel(ModelKind::multilingual);
    CoroTest::run(warmup.warmActiveModel());
    EXPECT_EQ(world.models->downloads, QList<ModelKind>{ModelKind::multilingual});
    EXPECT_EQ(world.host.loadedModel, ModelKind::multilingual);
    EXPECT_FALSE(world.host.isWarmingUp);
}

TEST_F(WarmupControllerTest, FailuresShowTheirBannersAndEndTheWarmUp)
{
    world.models->downloadSteps = {State::failed(u"disk full"_s)};
    CoroTest::run(warmup.warmActiveModel());
    // The reason in the failed state ends up in the banner, and the engine is not asked to prepare
    // a model that did not arrive.
    EXPECT_EQ(world.host.banners, QStringList{u"Couldn't download the English (fast) model: disk full"_s});
    EXPECT_TRUE(world.engine->calls.isEmpty());
    EXPECT_FALSE(world.host.isWarmingUp);

    // These steps stop at full progress without ready or failed. Progress of 1 does not count as
    // finished, and with no reason to quote the banner uses a fixed sentence.
    world.models->downloadSteps = {State::downloading(1)};
    CoroTest::run(warmup.warmActiveModel());
    EXPECT_EQ(world.host.banners.last(),
              u"Couldn't download the English (fast) model: The download did not complete."_s);

    // With the model ready the download is skipped, so the next failure comes from the engine.
    world.models->states.insert(ModelKind::english, State::ready());
    world.engine->prepareError = EngineError::loadFailed(u"bad weights"_s);
    LogCapture log;
    CoroTest::run(warmup.warmActiveModel());
    // Taken from the error itself, so the test does not depend on its wording.
    const QString description = EngineError::loadFailed(u"bad weights"_s).localizedDescription();
    EXPECT_EQ(world.host.banners.last(), u"Couldn't load the English (fast) model: "_s + description);
    EXPECT_TRUE(log.messages().contains(u"Warm-up failed: "_s + description));
    EXPECT_EQ(world.host.loadedModel, std::nullopt);
    EXPECT_FALSE(world.host.isWarmingUp);
}

TEST_F(WarmupControllerTest, ALaterWarmUpSupersedesTheEarlierOne)
{
    world.models->states.insert(ModelKind::english, State::ready());
    // The first preparation runs from 0 to 1000 ms and the second from 500 to 1500 ms. Both fail,
    // but only the second is still the newest when it does.
    world.engine->prepareDelay = 1s;
    world.engine->prepareError = EngineError::loadFailed(u"bad"_s);
    auto first = startTask(warmup.warmActiveModel());
    world.advance(500ms);
    auto second = startTask(warmup.warmActiveModel());
    world.advance(500ms);
    EXPECT_TRUE(*first);
    EXPECT_TRUE(world.host.isWarmingUp) << "only the newest warm-up clears the flag";
    EXPECT_TRUE(world.host.banners.isEmpty()) << "the superseded warm-up shows no banner";
    world.advance(500ms);
    EXPECT_TRUE(*second);
    EXPECT_EQ(world.host.banners.size(), 1);
    EXPECT_FALSE(world.host.isWarmingUp);
    // Superseding does not withdraw a preparation that has begun: both calls reached the engine.
    EXPECT_EQ(world.engine->calls, (QStringList{u"prepare"_s, u"prepare"_s}));
}

TEST_F(WarmupControllerTest, AWarmUpJoinsTheRunningDownloadOfItsModel)
{
    world.models->gated = true;
    auto download = startTask(downloads.downloadModel(ModelKind::english));
    world.settle();
    auto warm = startTask(warmup.warmActiveModel());
    // Four checks pass while the warm-up waits, and the download's progress stays visible in the
    // host.
    world.advance(1s);
    EXPECT_EQ(world.host.downloadStates.value(ModelKind::english), State::downloading(0.5));
    world.models->open();
    // The warm-up notices the end of the download at its next check and then prepares the model.
    world.advance(250ms);
    EXPECT_TRUE(*download && *warm);
    EXPECT_EQ(world.models->downloads.size(), 1);
    EXPECT_EQ(world.host.loadedModel, ModelKind::english);
}

TEST_F(WarmupControllerTest, SwitchingIsRefusedOnlyWhileASessionRecords)
{
    world.models->states.insert(ModelKind::multilingual, State::ready());
    for (const DictationStatus &busy : {DictationStatus::listening(), DictationStatus::processing(),
                                        DictationStatus::inserting()}) {
        world.host.statusValue = busy;
        CoroTest::run(warmup.switchModel(ModelKind::multilingual));
        // The setting stays at English, so the status is checked before the choice is stored.
        EXPECT_EQ(world.settings->primaryModel(), ModelKind::english);
    }
    // One banner for each of the three refused attempts.
    EXPECT_EQ(world.host.banners, QStringList(3, u"Can't switch models while recording."_s));

    // Paused is not a recording session, so the switch goes through and also loads the model.
    world.host.statusValue = DictationStatus::paused();
    world.settings->setMultilingualLanguage(u"fr"_s);
    CoroTest::run(warmup.switchModel(ModelKind::multilingual));
    EXPECT_EQ(world.settings->primaryModel(), ModelKind::multilingual);
    EXPECT_EQ(world.host.activeModel, ModelKind::multilingual);
    EXPECT_EQ(world.host.loadedModel, ModelKind::multilingual);
}

TEST_F(WarmupControllerTest, IdleDelayIsAtLeastOneMinute)
{
    // Zero and negative minutes are raised to the minimum of 60 s; 30 minutes give 30 × 60 = 1800
    // s.
    EXPECT_EQ(WarmupController::idleDelay(0), 60s);
    EXPECT_EQ(WarmupController::idleDelay(-5), 60s);
    EXPECT_EQ(WarmupController::idleDelay(30), 1800s);
}

TEST_F(WarmupControllerTest, IdleUnloadFiresAfterTheDelayOnlyWhenIdle)
{
    // Set by hand, so that the unload has a loaded model to clear.
    world.host.loadedModel = ModelKind::english;
    world.settings->setIdleUnloadMinutes(30);
    LogCapture log;
    warmup.scheduleIdleUnload();
    // One second short of the 1800 s delay; the next second makes it fire.
    world.advance(1799s, 1s);
    EXPECT_TRUE(world.engine->calls.isEmpty());
    world.advance(1s);
    EXPECT_EQ(world.engine->calls, QStringList{u"unload"_s});
    EXPECT_EQ(world.enhancer->unloadCount, 1);
    EXPECT_EQ(world.vad->calls, QStringList{u"unload"_s});
    EXPECT_EQ(world.host.loadedModel, std::nullopt);
    EXPECT_TRUE(log.messages().contains(u"Models unloaded after idle timeout"_s));

    // The status when the delay ends decides.
    world.host.loadedModel = ModelKind::english;
    world.settings->setIdleUnloadMinutes(1);
    for (const DictationStatus &status : {DictationStatus::paused(), DictationStatus::listening()}) {
        world.host.statusValue = status;
        warmup.scheduleIdleUnload();
        // One second more than the 60 s delay, so the unload was due and was dropped because of
        // the status. The call count stays at 1 from the first part.
        world.advance(61s, 1s);
    }
    EXPECT_EQ(world.engine->calls.size(), 1);
    EXPECT_EQ(world.host.loadedModel, ModelKind::english);
    // An error rests as idle does (a lasting problem may be the status for hours).
    world.host.statusValue = DictationStatus::error(u"x"_s);
    warmup.scheduleIdleUnload();
    world.advance(61s, 1s);
    EXPECT_EQ(world.engine->calls.size(), 2);
}

TEST_F(WarmupControllerTest, ANewScheduleOrASessionStartReplacesThePendingUnload)
{
    world.settings->setIdleUnloadMinutes(1);
    warmup.scheduleIdleUnload();
    world.advance(50s, 1s);
    warmup.scheduleIdleUnload(); // counts from the end of the last session
    // The first schedule was due at 60 s and the second, made at 50 s, is due at 110 s. At 100 s
    // nothing has run, so the first was replaced; ten more seconds bring the unload.
    world.advance(50s, 1s);
    EXPECT_TRUE(world.engine->calls.isEmpty());
    world.advance(10s, 1s);
    EXPECT_EQ(world.engine->calls, QStringList{u"unload"_s});

    warmup.scheduleIdleUnload();
    warmup.cancelIdleUnload();
    // Twice the delay passes after the cancel, and the count stays at 1.
    world.advance(120s, 1s);
    EXPECT_EQ(world.engine->calls.size(), 1);
}

TEST_F(WarmupControllerTest, UnloadingSwitchedOffSchedulesNothingButKeepsAPendingUnload)
{
    world.settings->setIdleUnloadMinutes(1);
    warmup.scheduleIdleUnload();
    world.settings->setUnloadWhenIdle(false);
    // With the setting off this call returns without touching the delay started above, which still
    // fires at 60 s.
    warmup.scheduleIdleUnload();
    world.advance(60s, 1s);
    EXPECT_EQ(world.engine->calls, QStringList{u"unload"_s});
    // Now nothing is pending and nothing new is scheduled, so the count does not grow.
    warmup.scheduleIdleUnload();
    world.advance(120s, 1s);
    EXPECT_EQ(world.engine->calls.size(), 1);
}

TEST_F(WarmupControllerTest, PolishPrewarmNeedsPolishOnAndTheModelReady)
{
    struct Case {
        bool polishOn;
        State state;
        int prewarms;
    };
    const Case cases[] = {{false, State::ready(), 0}, {true, State::notDownloaded(), 0}, {true, State::ready(), 1}};
    // The fake's counter runs on through the cases, so the expected value is a running sum: 0, 0,
    // then 1.
    int expected = 0;
    for (const Case &c : cases) {
        world.settings->setPolishEnabled(c.polishOn);
        world.host.polishState = c.state;
        CoroTest::run(warmup.prewarmPolishIfReady());
        expected += c.prewarms;
        EXPECT_EQ(world.enhancer->prewarmCount, expected);
    }
}
