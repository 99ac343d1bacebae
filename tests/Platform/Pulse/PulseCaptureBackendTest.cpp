// SPDX-License-Identifier: GPL-3.0-or-later
// Runs against the headless desktop's PulseAudio server.
#include "Platform/Pulse/MicrophoneAccess.h"
#include "Platform/Pulse/PulseCaptureBackend.h"
#include "Support/SpeechAudio.h"
#include "Support/VirtualMicrophone.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

/// Collects what a stream hands out, from the backend's thread.
struct Recorder {
    // Guards the fields below: the handlers fill them on the backend's thread while the test waits
    // or reads. A predicate given to waitFor already runs with it held and must not lock it again.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<float> samples;
    // One entry per delivered buffer, counted in floats over all channels, not in frames.
    std::vector<size_t> bufferSizes;
    CaptureFormat format;
    std::optional<CaptureFailure> loss;

    CaptureBackend::BufferHandler onBuffer()
    {
        // Holds a bare pointer to this recorder, so the recorder has to outlive the stream. The
        // samples are copied because the span only views the backend's memory.
        return [this](std::span<const float> data, CaptureFormat f) {
            std::lock_guard lock(mutex);
            samples.insert(samples.end(), data.begin(), data.end());
            bufferSizes.push_back(data.size());
            format = f;
            changed.notify_all();
        };
    }
    CaptureBackend::LossHandler onLoss()
    {
        return [this](const CaptureFailure &failure) {
            std::lock_guard lock(mutex);
            loss = failure;
            changed.notify_all();
        };
    }
    // The predicate is checked under the mutex before the first sleep, so something that arrived
    // before the call still counts. False means that it was still unmet when the time ran out.
    template<typename Pred>
    bool waitFor(Pred pred, std::chrono::seconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, pred);
    }
};

// The result points into the list's own storage, or is null when no name matches. It dies with the
// list, so a temporary list is good only for a comparison with null in the same expression.
const CaptureSource *find(const CaptureSourceList &list, const QString &name)
{
    for (const auto &source : list.sources)
        if (source.name == name)
            return &source;
    return nullptr;
}

} // namespace

TEST(PulseCaptureBackend, ListsTheVirtualMicrophoneAsDefaultAndMarksMonitors)
{
    PulseCaptureBackend backend;
    const CaptureSourceList list = backend.sources();
    ASSERT_TRUE(list.serverReachable);
    const QString mic = qEnvironmentVariable("QUENVO_TEST_MIC_SOURCE");
    EXPECT_EQ(list.defaultSource, mic);
    const CaptureSource *source = find(list, mic);
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isMonitor);
    EXPECT_EQ(source->description, QStringLiteral("Virtual_Microphone"));
    // PulseAudio names a sink's monitor source after the sink, with ".monitor" appended.
    const CaptureSource *monitor = find(list, qEnvironmentVariable("QUENVO_TEST_MIC_SINK") + QStringLiteral(".monitor"));
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(monitor->isMonitor);
    EXPECT_EQ(MicrophoneAccess::check(backend), MicrophoneAccess::State::Granted);
}

TEST(PulseCaptureBackend, WithoutServerNothingIsListedAndOpenFails)
{
    const QByteArray saved = qgetenv("PULSE_SERVER");
    QTemporaryDir dir;
    // A fresh temporary folder holds no socket called "none", so connecting fails whatever servers
    // the machine runs.
    qputenv("PULSE_SERVER", QString(QStringLiteral("unix:") + dir.path() + QStringLiteral("/none")).toUtf8());
    {
        // The backend lives in its own scope, so it is created after the variable changes and is
        // gone before the old value returns.
        PulseCaptureBackend backend;
        EXPECT_FALSE(backend.sources().serverReachable);
        EXPECT_EQ(MicrophoneAccess::check(backend), MicrophoneAccess::State::NoSoundServer);
        Recorder recorder;
        const auto result = backend.open({}, 4096, recorder.onBuffer(), recorder.onLoss());
        // A fatal check, because std::get throws when the variant holds the other alternative.
        ASSERT_TRUE(std::holds_alternative<CaptureFailure>(result));
        EXPECT_EQ(std::get<CaptureFailure>(result).kind, CaptureFailure::Kind::NoServer);
        EXPECT_FALSE(std::get<CaptureFailure>(result).message.isEmpty());
    }
    qputenv("PULSE_SERVER", saved);
    EXPECT_FALSE(MicrophoneAccess::remedy(MicrophoneAccess::State::NoSoundServer).isEmpty());
}

TEST(PulseCaptureBackend, OpeningAMissingSourceReportsNoSource)
{
    PulseCaptureBackend backend;
    Recorder recorder;
    const auto result = backend.open(QStringLiteral("no_such_source"), 4096, recorder.onBuffer(), recorder.onLoss());
    ASSERT_TRUE(std::holds_alternative<CaptureFailure>(result));
    EXPECT_EQ(std::get<CaptureFailure>(result).kind, CaptureFailure::Kind::NoSource);
    // A failed open must not leave the asked name behind as the open source.
    EXPECT_TRUE(backend.openSource().isEmpty());
}

TEST(PulseCaptureBackend, CapturesWhatIsPlayedInBuffersOfTheAskedSize)
{
    VirtualMicrophone mic(QStringLiteral("backend"));
    ASSERT_TRUE(mic.isValid());
    QTemporaryDir dir;
    const QString speech = dir.filePath(QStringLiteral("speech.wav"));
    ASSERT_TRUE(SpeechAudio::speak(QStringLiteral("The quick brown fox jumps over the lazy dog."), speech));

    PulseCaptureBackend backend;
    Recorder recorder;
    const auto result = backend.open(mic.source(), 4096, recorder.onBuffer(), recorder.onLoss());
    ASSERT_TRUE(std::holds_alternative<CaptureFormat>(result));
    const auto format = std::get<CaptureFormat>(result);
    EXPECT_EQ(format.sampleRate, 48000);
    EXPECT_EQ(backend.openSource(), mic.source());
    ASSERT_TRUE(mic.play(speech));
    // The count is in floats over all channels: 192000 of them are four seconds of mono at 48000
    // Hz, or two seconds of stereo.
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.samples.size() > 48000 * 4; }));
    // Closed before the mutex is taken below, since a handler still running on the backend's
    // thread needs that mutex to finish.
    backend.close();
    EXPECT_TRUE(backend.openSource().isEmpty());

    std::lock_guard lock(recorder.mutex);
    // The asked size is in frames and the recorded one in floats, so a stereo stream must deliver
    // 4096 × 2 = 8192 per buffer.
    for (size_t size : recorder.bufferSizes)
        EXPECT_EQ(size, 4096u * size_t(format.channels));
    std::vector<float> mono;
    // Samples are interleaved, so stepping by the channel count keeps the first channel of each
    // frame and skips the others.
    for (size_t i = 0; i < recorder.samples.size(); i += size_t(format.channels))
        mono.push_back(recorder.samples[i]);
    // The reference is requested at 48000 Hz, the rate expected of the capture above, so that both
    // sides have the same time scale.
    const auto reference = SpeechAudio::fromOnset(SpeechAudio::samples(speech, 48000));
    const auto captured = SpeechAudio::fromOnset(mono);
    // Stops here when half the reference or less was heard, before a correlation over too short a
    // piece could mislead.
    ASSERT_GT(captured.size(), reference.size() / 2);
    EXPECT_GT(SpeechAudio::peakCorrelation(reference, captured, 200), 0.95);
}

TEST(PulseCaptureBackend, UnpluggingTheSourceEndsTheStreamOnce)
{
    VirtualMicrophone mic(QStringLiteral("unplug"));
    ASSERT_TRUE(mic.isValid());
    // Declared before the backend, whose handlers use them until it is gone.
    Recorder recorder;
    // Raised by the change handler and read by the test's predicate, hence atomic.
    std::atomic<int> changes = 0;
    PulseCaptureBackend backend;
    // The device list's change may come before or after the stream's end.
    backend.setChangeHandler([&] {
        {
            // The lock is needed although the counter is atomic: without it the increment and its
            // notification could fall between waitFor's check and its sleep, and the wake-up would
            // be lost.
            std::lock_guard lock(recorder.mutex);
            ++changes;
        }
        recorder.changed.notify_all();
    });
    ASSERT_TRUE(std::holds_alternative<CaptureFormat>(
        backend.open(mic.source(), 4096, recorder.onBuffer(), recorder.onLoss())));
    ASSERT_TRUE(mic.unplug());
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.loss.has_value(); }));
    EXPECT_EQ(recorder.loss->kind, CaptureFailure::Kind::NoSource);
    // The counter is never reset, so a change that came before the loss satisfies this at once.
    EXPECT_TRUE(recorder.waitFor([&] { return changes.load() > 0; }));
    EXPECT_TRUE(find(backend.sources(), mic.source()) == nullptr);
}
