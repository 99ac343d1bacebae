// SPDX-License-Identifier: GPL-3.0-or-later
// The scriptable fakes hold a flow open on virtual time and feed streams the
// way the live services do, so coordinator tests can drive them.
#include "Core/Runtime/VirtualClock.h"
#include "Support/CoroTest.h"
#include "Support/FakeAudioCaptureService.h"
#include "Support/FakeHotkeyService.h"
#include "Support/FakeTranscriptionEngine.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

TEST(FakeServicesTest, EnginePrepareWaitsOnVirtualTimeAndThrowsWhatIsScripted)
{
    VirtualClock clock;
    FakeTranscriptionEngine engine(&clock);
    engine.prepareDelay = 3s;
    auto prepare = engine.prepare(ModelKind::english, std::nullopt, LatencyPreset::balanced);
    EXPECT_FALSE(prepare.isReady());
    // The clock moves by exactly the scripted delay, which is enough to complete the suspended
    // task without any real waiting.
    clock.advance(3s);
    EXPECT_TRUE(prepare.isReady());
    EXPECT_TRUE(CoroTest::run(engine.isReady(ModelKind::english, LatencyPreset::balanced)));

    engine.finishError = EngineError::notPrepared();
    EXPECT_THROW(CoroTest::run(engine.finishSession()), EngineError);
    // A call is logged even when it throws: finishSession appears here although it raised the
    // scripted error.
    EXPECT_EQ(engine.calls, (QStringList{u"prepare"_s, u"isReady"_s, u"finishSession"_s}));
}

TEST(FakeServicesTest, CaptureStreamsCarryPushedValuesToAConsumer)
{
    FakeAudioCaptureService audio;
    CoroTest::run(audio.start());
    audio.pushBuffer(160, 0.25f);
    audio.interrupt(AudioCaptureError::deviceInUse());
    // The stream is a parameter, not a capture, so the coroutine frame holds its own pointer for
    // as long as it is suspended.
    auto buffer = CoroTest::run([](BoundedStream<AudioBuffer>::Ptr s) -> QCoro::Task<std::optional<AudioBuffer>> {
        co_return co_await s->next();
    }(audio.buffers()));
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->frameCount(), 160);
    // The interruption waits in its own stream, so reading a buffer first does not consume it.
    EXPECT_EQ(audio.interruptions()->pending(), 1);
    CoroTest::run(audio.stop());
    EXPECT_EQ(audio.levels()->pending(), 1) << "a zero level when capture stops";
}

TEST(FakeServicesTest, HotkeyFakeFiresTheStoredHandlers)
{
    FakeHotkeyService hotkeys;
    QStringList seen;
    hotkeys.setOnActivate([&](const HotkeyPreset &p) { seen.append(u"on "_s + p.name); });
    hotkeys.setOnDeactivate([&](const HotkeyPreset &p) { seen.append(u"off "_s + p.name); });
    hotkeys.setOnCancel([&] { seen.append(u"cancel"_s); });
    hotkeys.startError = HotkeyError::tapCreationFailed();
    EXPECT_THROW(hotkeys.start(), HotkeyError);
    EXPECT_FALSE(hotkeys.isActive());
    const HotkeyPreset &preset = HotkeyPreset::primaryDefault();
    // The handlers fire although start() threw and isActive() is false, so a test can trigger
    // shortcuts without a successful start.
    hotkeys.activate(preset);
    hotkeys.deactivate(preset);
    hotkeys.cancel();
    EXPECT_EQ(seen, (QStringList{u"on "_s + preset.name, u"off "_s + preset.name, u"cancel"_s}));
}
