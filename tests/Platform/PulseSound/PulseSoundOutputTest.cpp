// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the cues through the headless desktop's virtual speaker and listens
// to its monitor: what comes out must be the whole cue, at full level.
#include "Core/CueSound.h"
#include "Core/SoundEffects.h"
#include "Platform/Pulse/PulseSoundOutput.h"

#include <gtest/gtest.h>
#include <pulse/simple.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr int kRate = 48000;

/// Records the speaker's monitor for `seconds` while `during` runs.
std::vector<qint16> recordWhile(double seconds, const std::function<void()> &during)
{
    const QByteArray monitor = qgetenv("QUENVO_TEST_MIC_SINK").append(".monitor");
    const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.fragsize = kRate / 50 * 2; // 20 ms
    int error = 0;
    pa_simple *rec = pa_simple_new(nullptr, "quenvo-test", PA_STREAM_RECORD, monitor.constData(), "monitor", &spec,
                                   nullptr, &attr, &error);
    if (!rec) {
        ADD_FAILURE() << "cannot record the monitor: " << error;
        return {};
    }
    std::vector<qint16> samples(static_cast<std::size_t>(seconds * kRate));
    std::thread player([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        during();
    });
    pa_simple_read(rec, samples.data(), samples.size() * sizeof(qint16), &error);
    player.join();
    pa_simple_free(rec);
    return samples;
}

struct Span
{
    double seconds = 0;
    int peak = 0;
};

Span audibleSpan(const std::vector<qint16> &samples)
{
    std::ptrdiff_t first = -1, last = -1;
    Span span;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int level = std::abs(int(samples[i]));
        span.peak = std::max(span.peak, level);
        if (level > 300) {
            if (first < 0)
                first = std::ptrdiff_t(i);
            last = std::ptrdiff_t(i);
        }
    }
    if (first >= 0)
        span.seconds = double(last - first) / kRate;
    return span;
}

} // namespace

TEST(PulseSoundOutputTest, CuesPlayCompletelyThroughTheSpeaker)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK")) << "run inside scripts/desktop-session.sh";
    const auto output = std::make_shared<PulseSoundOutput>();
    CueSound::setOutput(output);

    const Span completion = audibleSpan(recordWhile(1.5, [] { SoundEffects::completion()->play(); }));
    EXPECT_GT(completion.peak, 20000);
    EXPECT_LT(completion.peak, 28000);
    EXPECT_GT(completion.seconds, 0.33) << "the whole cue, not its head: drained before closing";
    EXPECT_LT(completion.seconds, 0.42);

    const Span cancel = audibleSpan(recordWhile(1.2, [] { SoundEffects::cancel()->play(); }));
    EXPECT_GT(cancel.peak, 20000);
    EXPECT_GT(cancel.seconds, 0.22);
    EXPECT_LT(cancel.seconds, 0.31);
    CueSound::setOutput(nullptr);
}

TEST(PulseSoundOutputTest, StopCutsTheCueAndPlayStartsItAgain)
{
    const auto output = std::make_shared<PulseSoundOutput>();
    CueSound::setOutput(output);
    const Span cut = audibleSpan(recordWhile(1.2, [] {
        SoundEffects::completion()->play();
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        SoundEffects::completion()->stop();
    }));
    EXPECT_LT(cut.seconds, 0.3);

    const Span again = audibleSpan(recordWhile(1.5, [] {
        SoundEffects::completion()->stop();
        SoundEffects::completion()->play();
    }));
    EXPECT_GT(again.seconds, 0.33);
    CueSound::setOutput(nullptr);
}

TEST(PulseSoundOutputTest, NoServerMeansSilenceNotACrash)
{
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/quenvo-no-pulse");
    {
        PulseSoundOutput output;
        output.play(1, SoundEffects::cancel()->wav());
        output.stop(1);
        output.play(2, QByteArray("not a wav"));
    }
    qputenv("PULSE_SERVER", saved);
}
