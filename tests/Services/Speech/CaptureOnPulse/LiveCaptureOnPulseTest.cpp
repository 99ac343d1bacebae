// SPDX-License-Identifier: GPL-3.0-or-later
// The capture service on real PulseAudio servers: the test session's, and
// private ones for tests that remove devices or stop the server.
#include "Platform/Pulse/PulseCaptureBackend.h"
#include "Services/Speech/AudioConverter.h"
#include "Services/Speech/LiveAudioCaptureService.h"
#include "StreamProbe.h"
#include "Support/PrivatePulseServer.h"
#include "Support/SpeechAudio.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using StreamProbe::drain;
using StreamProbe::waitUntil;

namespace {

// Checks the capture service through the real Pulse backend, on the test session's server or on a
// private one that a test may break. Most tests build a service under a client name of their own,
// start it, then play speech, remove the microphone or stop the server. They compare the service's
// streams with the played file or with the expected error. The client name also lets a test ask
// the server which source the record stream is on, independently of what the service believes.
std::unique_ptr<LiveAudioCaptureService> serviceOn(const PrivatePulseServer &server, const QString &client)
{
    return std::make_unique<LiveAudioCaptureService>(std::make_unique<PulseCaptureBackend>(client, server.server()));
}

/// The source a client's record stream is on, read from the server's listing.
QString sourceOfClient(const PrivatePulseServer &server, const QString &client)
{
    QString outputs;
    QString sources;
    // The long listing of record streams names each stream's source only by index, so the short
    // source listing is needed as well to turn that index into a name.
    server.pactl({QStringLiteral("list"), QStringLiteral("source-outputs")}, &outputs);
    server.pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")}, &sources);
    QString sourceIndex;
    // Each piece after the first describes one record stream; the first is whatever precedes the
    // first header.
    for (const QString &block : outputs.split(QStringLiteral("Source Output #"))) {
        // Both quotes are part of the match, so a client whose name merely begins with this one is
        // not taken for it.
        if (!block.contains(QStringLiteral("application.name = \"") + client + QLatin1Char('"')))
            continue;
        // A line such as "Source: 3" yields "3": the part after the first colon, trimmed.
        for (const QString &line : block.split(QLatin1Char('\n')))
            if (line.trimmed().startsWith(QStringLiteral("Source:")))
                sourceIndex = line.section(QLatin1Char(':'), 1).trimmed();
    }
    // The columns are separated by tabs, with the index first and the name second. An index that
    // was not found is excluded because it would equal the empty first column of a blank line.
    for (const QString &line : sources.split(QLatin1Char('\n')))
        if (!sourceIndex.isEmpty() && line.section(QLatin1Char('\t'), 0, 0) == sourceIndex)
            return line.section(QLatin1Char('\t'), 1, 1);
    return {};
}

} // namespace

TEST(LiveCaptureOnPulse, ListsTheSessionsVirtualMicrophoneAsDefault)
{
    LiveAudioCaptureService service;
    const QList<MicDevice> devices = service.availableDevices();
    // The session's microphone is named by the environment. If the variable does not match a
    // listed device, the test ends at the assertion below, before the iterator is dereferenced.
    const QString mic = qEnvironmentVariable("QUENVO_TEST_MIC_SOURCE");
    const auto it = std::find_if(devices.begin(), devices.end(), [&](const MicDevice &d) { return d.id == mic; });
    ASSERT_NE(it, devices.end());
    EXPECT_TRUE(it->isDefault);
    EXPECT_EQ(it->name, QStringLiteral("Virtual_Microphone"));
    for (const MicDevice &device : devices)
        EXPECT_FALSE(device.id.endsWith(QStringLiteral(".monitor")));
}

TEST(LiveCaptureOnPulse, CapturedSpeechMatchesTheFileAt16kHzAndLevelsFollowIt)
{
    PrivatePulseServer server;
    ASSERT_TRUE(server.isRunning());
    QTemporaryDir dir;
    const QString speech = dir.filePath(QStringLiteral("speech.wav"));
    ASSERT_TRUE(SpeechAudio::speak(QStringLiteral("Capture this sentence exactly as it was spoken."), speech));
    auto service = serviceOn(server, QStringLiteral("capture-match"));
    CoroTest::run(service->start());
    // Levels are read while the speech plays: the stream keeps only four.
    QProcess player;
    player.start(QStringLiteral("paplay"), {QStringLiteral("--server=") + server.server(), speech});
    std::vector<AudioLevel> levels;
    // Each poll first empties the level stream and then looks at the player, so the levels that
    // wait when playback ends are still collected. waitUntil calls this once more on its way out,
    // which is harmless because it only appends.
    ASSERT_TRUE(waitUntil([&] {
        const auto more = drain<AudioLevel>(service->levels());
        levels.insert(levels.end(), more.begin(), more.end());
        return player.state() == QProcess::NotRunning;
    }, 20000));
    // The player can exit before the last of the speech has been captured, so capture runs on
    // briefly before it is stopped.
    QThread::msleep(300);
    CoroTest::run(service->stop());

    AudioConverter converter;
    std::vector<float> captured;
    // Unlike the levels, the buffers are left waiting until capture has stopped. One converter
    // takes them all in order, and its output is joined into a single signal.
    for (const AudioBuffer &buffer : drain<AudioBuffer>(service->buffers())) {
        EXPECT_EQ(buffer.frameCount(), 4096);
        const auto part = converter.convert(buffer.samples, buffer.channels, buffer.sampleRate);
        captured.insert(captured.end(), part.begin(), part.end());
    }
    // Capture began before playback, so the two signals have different lead-ins. Both are cut to
    // their onset before they are compared.
    const auto reference = SpeechAudio::fromOnset(SpeechAudio::samples(speech, 16000));
    const auto heard = SpeechAudio::fromOnset(captured);
    // Guards the correlation against being judged on a mere fragment of the speech.
    ASSERT_GT(heard.size(), reference.size() / 2);
    EXPECT_GT(SpeechAudio::peakCorrelation(reference, heard, 200), 0.95);

    // The loudest level is the file's peak; the last one marks the stop.
    const auto last = drain<AudioLevel>(service->levels());
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), (AudioLevel{0.0F, 0.0F}));
    float peak = 0;
    for (const AudioLevel &level : levels)
        peak = std::max(peak, level.peak);
    float filePeak = 0;
    for (float x : SpeechAudio::samples(speech, 48000))
        filePeak = std::max(filePeak, std::fabs(x));
    EXPECT_NEAR(peak, filePeak, 0.1);
}

TEST(LiveCaptureOnPulse, MissingPreferredDeviceFallsBackToTheDefault)
{
    PrivatePulseServer server;
    ASSERT_TRUE(server.isRunning());
    auto service = serviceOn(server, QStringLiteral("capture-fallback"));
    service->setPreferredDevice(QStringLiteral("no_such_microphone"));
    CoroTest::run(service->start());
    // The answer comes from the server's own listing, which shows where the stream really is.
    EXPECT_EQ(sourceOfClient(server, QStringLiteral("capture-fallback")), server.source());
    CoroTest::run(service->stop());
}

TEST(LiveCaptureOnPulse, RemovingTheOnlyMicrophoneReportsAnInterruption)
{
    PrivatePulseServer server;
    ASSERT_TRUE(server.isRunning());
    auto service = serviceOn(server, QStringLiteral("capture-unplug"));
    CoroTest::run(service->start());
    ASSERT_TRUE(server.unplugMicrophone());
    ASSERT_TRUE(waitUntil([&] { return service->interruptions()->pending() > 0; }));
    const auto interruptions = drain<AudioCaptureError>(service->interruptions());
    EXPECT_EQ(interruptions[0].kind(), AudioCaptureError::Kind::interrupted);
    EXPECT_EQ(drain<AudioLevel>(service->levels()).back(), (AudioLevel{0.0F, 0.0F}));
    // The only microphone is gone, so a new start must fail with an error instead of appearing to
    // work.
    EXPECT_THROW(CoroTest::run(service->start()), AudioCaptureError);
}

TEST(LiveCaptureOnPulse, AServerThatGoesAwayReportsAnInterruption)
{
    PrivatePulseServer server;
    ASSERT_TRUE(server.isRunning());
    auto service = serviceOn(server, QStringLiteral("capture-server-gone"));
    CoroTest::run(service->start());
    server.stop();
    ASSERT_TRUE(waitUntil([&] { return service->interruptions()->pending() > 0; }, 10000));
    EXPECT_EQ(drain<AudioCaptureError>(service->interruptions())[0].kind(), AudioCaptureError::Kind::interrupted);
    // The error is caught by hand because its kind matters: an unreachable server is reported in
    // the same way as a missing microphone.
    try {
        CoroTest::run(service->start());
        ADD_FAILURE() << "start() without a server succeeded";
    } catch (const AudioCaptureError &error) {
        EXPECT_EQ(error.kind(), AudioCaptureError::Kind::noInputDevice);
    }
}
