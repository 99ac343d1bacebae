// SPDX-License-Identifier: GPL-3.0-or-later
// The capture logic against a scripted backend.
#include "Platform/Pulse/FakeCaptureBackend.h"
#include "Services/Speech/LiveAudioCaptureService.h"
#include "StreamProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using StreamProbe::drain;
using StreamProbe::waitUntil;

namespace {

// Runs the capture service against a scripted backend and checks what comes out of its streams.
// Each fixture test begins with the same three sources, changes the script through a raw pointer
// to the backend, then starts, stops, loses the stream or announces a change. The outcome is read
// from the backend's open count and open source, and from the level, buffer, interruption and
// device-list streams. Draining empties a stream, so a later drain shows only what was added
// since. Reactions to a loss or an announcement are polled for with a timeout. The level
// calculation is also tested alone, as a static function.
CaptureSourceList twoMicrophones()
{
    return {true,
            {{QStringLiteral("usb_mic"), QStringLiteral("USB Microphone"), false},
             {QStringLiteral("speakers.monitor"), QStringLiteral("Monitor of Speakers"), true},
             {QStringLiteral("builtin_mic"), QStringLiteral("Built-in Microphone"), false}},
            QStringLiteral("builtin_mic")};
}

struct CaptureFixture : ::testing::Test {
    // The sources and the format are scripted before the service exists, so it finds a complete
    // backend from its first call.
    CaptureFixture()
    {
        auto owned = std::make_unique<FakeCaptureBackend>();
        // The raw pointer is taken before the move empties `owned`. The service owns the backend
        // from then on, so `fake` may be used only while `service` lives.
        fake = owned.get();
        fake->setSources(twoMicrophones());
        fake->setFormat({48000, 2});
        service = std::make_unique<LiveAudioCaptureService>(std::move(owned));
    }
    void start() { CoroTest::run(service->start()); }
    void stop() { CoroTest::run(service->stop()); }

    FakeCaptureBackend *fake = nullptr;
    std::unique_ptr<LiveAudioCaptureService> service;
};

// Runs start() and returns the kind of the error it throws, copying the message out when asked. If
// nothing is thrown, the test is marked as failed first, so the value returned at the end cannot
// let a case that expects engineStartFailed pass.
AudioCaptureError::Kind startFailure(LiveAudioCaptureService &service, QString *description = nullptr)
{
    try {
        CoroTest::run(service.start());
    } catch (const AudioCaptureError &error) {
        if (description)
            *description = error.localizedDescription();
        return error.kind();
    }
    ADD_FAILURE() << "start() did not throw";
    return AudioCaptureError::Kind::engineStartFailed;
}

} // namespace

TEST_F(CaptureFixture, ListsMicrophonesWithoutMonitorsAndMarksTheDefault)
{
    const QList<MicDevice> devices = service->availableDevices();
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0], (MicDevice{QStringLiteral("usb_mic"), QStringLiteral("USB Microphone"), false}));
    EXPECT_EQ(devices[1], (MicDevice{QStringLiteral("builtin_mic"), QStringLiteral("Built-in Microphone"), true}));

    // Without a default name no source may be marked, not even when there are microphones to
    // choose from.
    CaptureSourceList noDefault = twoMicrophones();
    noDefault.defaultSource.clear();
    fake->setSources(noDefault);
    for (const MicDevice &device : service->availableDevices())
        EXPECT_FALSE(device.isDefault);
    fake->setSources({});
    EXPECT_TRUE(service->availableDevices().isEmpty());
}

TEST_F(CaptureFixture, StartFailuresMapToTheCaptureErrors)
{
    struct Case {
        std::optional<CaptureFailure> failure;
        CaptureSourceList sources;
        AudioCaptureError::Kind expected;
        QString description;
    };
    // The first case scripts no open failure at all: the empty source list alone must lead to
    // noInputDevice. In the others the sources are present and the backend's failure decides. Only
    // the Failed case carries the backend's own text into the message; Busy and NoSource get a
    // fixed sentence.
    const std::vector<Case> cases{
        {std::nullopt, {}, AudioCaptureError::Kind::noInputDevice, QStringLiteral("No microphone was found.")},
        {CaptureFailure{CaptureFailure::Kind::Busy, QStringLiteral("Device or resource busy")}, twoMicrophones(),
         AudioCaptureError::Kind::deviceInUse, QStringLiteral("The microphone is in use by another app.")},
        {CaptureFailure{CaptureFailure::Kind::NoSource, QStringLiteral("No such entity")}, twoMicrophones(),
         AudioCaptureError::Kind::noInputDevice, QStringLiteral("No microphone was found.")},
        {CaptureFailure{CaptureFailure::Kind::Failed, QStringLiteral("Invalid argument")}, twoMicrophones(),
         AudioCaptureError::Kind::engineStartFailed, QStringLiteral("Couldn't start audio capture: Invalid argument")},
    };
    for (const Case &c : cases) {
        fake->setSources(c.sources);
        fake->setOpenFailure(c.failure);
        QString description;
        EXPECT_EQ(startFailure(*service, &description), c.expected);
        EXPECT_EQ(description, c.description);
    }
    // A failed start leaves capture idle: the next start opens afresh.
    fake->setSources(twoMicrophones());
    fake->setOpenFailure(std::nullopt);
    start();
    // The count is 1 after four failed starts and one good one, so the fake counts only the opens
    // that succeed.
    EXPECT_EQ(fake->openCount(), 1);
    EXPECT_TRUE(drain<AudioLevel>(service->levels()).empty());
}

TEST_F(CaptureFixture, OverlappingStartsOpenOneStream)
{
    // The delay keeps the first open under way when the second start() is called. The third start
    // comes when the stream is already open, so both ways of overlapping are covered by the one
    // open expected below.
    fake->setOpenDelay(std::chrono::milliseconds(50));
    auto first = service->start();
    auto second = service->start();
    CoroTest::run(std::move(first));
    CoroTest::run(std::move(second));
    start();
    EXPECT_EQ(fake->openCount(), 1);
    EXPECT_EQ(fake->framesPerBuffer(), 4096);
}

TEST_F(CaptureFixture, BuffersAreCopiedAndMeteredAndStopYieldsOneQuietLevel)
{
    stop(); // not running: nothing
    EXPECT_TRUE(drain<AudioLevel>(service->levels()).empty());

    start();
    std::vector<float> stereo;
    // Samples are interleaved, so 4096 frames make 8192 floats. Channel 0 has the constant
    // magnitude 0.5, which makes both figures of the expected level 0.5; if channel 1 were metered
    // too, its 0.9 would raise the peak.
    for (int i = 0; i < 4096; ++i) {
        stereo.push_back(i % 2 ? -0.5F : 0.5F); // channel 0
        stereo.push_back(0.9F);                 // channel 1 is not metered
    }
    ASSERT_TRUE(fake->push(stereo));
    stereo[0] = 7.0F; // the stream holds a copy
    const auto buffers = drain<AudioBuffer>(service->buffers());
    ASSERT_EQ(buffers.size(), 1u);
    EXPECT_EQ(buffers[0].sampleRate, 48000);
    EXPECT_EQ(buffers[0].channels, 2);
    EXPECT_EQ(buffers[0].frameCount(), 4096);
    EXPECT_EQ(buffers[0].samples[0], 0.5F);
    EXPECT_EQ(drain<AudioLevel>(service->levels()), (std::vector<AudioLevel>{{0.5F, 0.5F}}));

    stop();
    EXPECT_FALSE(fake->isOpen());
    EXPECT_EQ(drain<AudioLevel>(service->levels()), (std::vector<AudioLevel>{{0.0F, 0.0F}}));
    // The quiet level of the first stop was drained above, so anything found after this second
    // stop would be a duplicate.
    stop();
    EXPECT_TRUE(drain<AudioLevel>(service->levels()).empty());
}

TEST(LiveAudioCaptureServiceLevel, MetersChannelZeroClamped)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::vector<float> samples;
        int channels;
        AudioLevel expected;
    };
    // Values beyond full scale are clamped to 1. A single NaN or infinity turns the whole level to
    // zero, even with good samples before it, as in 0.5, 0, NaN, 0. With two channels only the
    // even positions count: -1, 0.25, -1, 0.25 gives 1, and 0, 0.8, 0, 0.8 gives 0. An empty
    // buffer gives zero as well.
    const std::vector<Case> cases{
        {{0.5F, -0.5F, 0.5F, -0.5F}, 1, {0.5F, 0.5F}},
        {{1.5F, -2.0F, 1.5F, -2.0F}, 1, {1.0F, 1.0F}},
        {{0.5F, 0.0F, nan, 0.0F}, 1, {0.0F, 0.0F}},
        {{inf, 0.0F}, 1, {0.0F, 0.0F}},
        {{-1.0F, 0.25F, -1.0F, 0.25F}, 2, {1.0F, 1.0F}},
        {{0.0F, 0.8F, 0.0F, 0.8F}, 2, {0.0F, 0.0F}},
        {{}, 1, {0.0F, 0.0F}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LiveAudioCaptureService::level(c.samples, c.channels), c.expected);
}

TEST_F(CaptureFixture, PreferredDeviceIsUsedWhenPresentElseTheDefault)
{
    service->setPreferredDevice(QStringLiteral("unplugged_mic"));
    EXPECT_EQ(fake->openCount(), 0); // idle: nothing restarts
    start();
    EXPECT_EQ(fake->openSource(), QStringLiteral("builtin_mic"));

    // Capture is running this time, so the change must move the stream without another start().
    // The move is not awaited by the setter, hence the polling.
    service->setPreferredDevice(QStringLiteral("usb_mic"));
    ASSERT_TRUE(waitUntil([&] { return fake->openSource() == QStringLiteral("usb_mic"); }));
    stop();
    // With capture stopped, clearing the preference takes effect at the next start.
    service->setPreferredDevice(std::nullopt);
    start();
    EXPECT_EQ(fake->openSource(), QStringLiteral("builtin_mic"));
}

TEST_F(CaptureFixture, APreferredDeviceThatFailsGivesWayToTheDefault)
{
    // The failure is tied to this one source, so a second attempt on the default source can
    // succeed within the same start().
    fake->setSourceFailure(QStringLiteral("usb_mic"), {CaptureFailure::Kind::Busy, QStringLiteral("Device or resource busy")});
    service->setPreferredDevice(QStringLiteral("usb_mic"));
    start();
    EXPECT_EQ(fake->openSource(), QStringLiteral("builtin_mic"));
}

TEST_F(CaptureFixture, LostStreamRestartsOnTheDefaultWhenOneRemains)
{
    service->setPreferredDevice(QStringLiteral("usb_mic"));
    start();
    CaptureSourceList withoutUsb = twoMicrophones();
    // The first entry is usb_mic. It has to be gone from the list before the loss is reported, so
    // that the restart finds only the built-in microphone.
    withoutUsb.sources.erase(withoutUsb.sources.begin());
    fake->setSources(withoutUsb);
    fake->lose({CaptureFailure::Kind::NoSource, QStringLiteral("Entity killed")});
    ASSERT_TRUE(waitUntil([&] { return fake->openCount() == 2; }));
    EXPECT_EQ(fake->openSource(), QStringLiteral("builtin_mic"));
    // A loss that is recovered stays invisible to listeners: neither an interruption nor a quiet
    // level is sent.
    EXPECT_EQ(service->interruptions()->pending(), 0);
    EXPECT_TRUE(drain<AudioLevel>(service->levels()).empty());
}

TEST_F(CaptureFixture, FailedRestartYieldsQuietLevelThenInterruptionAndGoesIdle)
{
    start();
    // With no source left, the restart that follows the loss has nothing to open.
    fake->setSources({true, {}, {}});
    fake->lose({CaptureFailure::Kind::NoSource, QStringLiteral("Entity killed")});
    ASSERT_TRUE(waitUntil([&] { return service->interruptions()->pending() == 1; }));
    const auto interruptions = drain<AudioCaptureError>(service->interruptions());
    EXPECT_EQ(interruptions[0].kind(), AudioCaptureError::Kind::interrupted);
    // The text in brackets is the reason the restart failed, not the "Entity killed" that came
    // with the loss.
    EXPECT_EQ(interruptions[0].localizedDescription(),
              QStringLiteral("The microphone stopped unexpectedly (No microphone was found.). "
                             "Check your input device and try again."));
    // The level is read without further waiting, so it must have been sent by the time the
    // interruption is seen.
    EXPECT_EQ(drain<AudioLevel>(service->levels()), (std::vector<AudioLevel>{{0.0F, 0.0F}}));

    stop(); // already idle: no second quiet level
    EXPECT_TRUE(drain<AudioLevel>(service->levels()).empty());
    fake->setSources(twoMicrophones());
    start();
    // One open for each start(); the failed restart in between adds none.
    EXPECT_EQ(fake->openCount(), 2);
}

TEST_F(CaptureFixture, FollowsTheDefaultOnlyWhenTheWantedDeviceChanges)
{
    start();
    fake->announceChange(); // nothing relevant changed
    stop();
    EXPECT_EQ(fake->openCount(), 1);

    start();
    // No preferred device is set, so the wanted device is the default, and a new default name
    // alone must move the stream.
    CaptureSourceList newDefault = twoMicrophones();
    newDefault.defaultSource = QStringLiteral("usb_mic");
    fake->setSources(newDefault);
    fake->announceChange();
    ASSERT_TRUE(waitUntil([&] { return fake->openSource() == QStringLiteral("usb_mic"); }));
    // The three opens are the first start, the second start and the move to usb_mic.
    EXPECT_EQ(fake->openCount(), 3);
}

TEST_F(CaptureFixture, AnnouncesTheNewDeviceListWhetherOrNotCaptureRuns)
{
    const auto lists = service->deviceLists();
    CaptureSourceList plugged = twoMicrophones();
    plugged.sources.push_back({QStringLiteral("headset_mic"), QStringLiteral("Headset"), false});
    fake->setSources(plugged);
    fake->announceChange();
    ASSERT_TRUE(waitUntil([&] { return lists->pending() > 0; }));
    const auto announced = drain<QList<MicDevice>>(lists);
    ASSERT_EQ(announced.size(), 1u);
    // Four sources are scripted, but the monitor is left out of the announced list as well.
    EXPECT_EQ(announced[0].size(), 3);
    EXPECT_EQ(announced[0].last().name, QStringLiteral("Headset"));
    EXPECT_EQ(fake->openCount(), 0) << "an idle service does not open a stream for a change";
}
