// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the cues through the headless desktop's virtual speaker and listens
// to its monitor: what comes out must be the whole cue, at full level.
#include "Core/CueSound.h"
#include "Core/SoundEffects.h"
#include "Platform/Pulse/PulseSoundOutput.h"
#include "SpeakerMonitor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// Plays cues through a real PulseSoundOutput while the speaker's monitor is recorded, then judges
// them by peak level and by the time between the first and last audible sample. The recording
// tests install the output in CueSound first and take it out at the end. The last test calls an
// output directly with no server to reach, and passes when the calls simply return.
constexpr int kRate = SpeakerMonitor::rate;
using SpeakerMonitor::audibleSpan;
using SpeakerMonitor::recordWhile;
using SpeakerMonitor::Span;

} // namespace

TEST(PulseSoundOutputTest, CuesPlayCompletelyThroughTheSpeaker)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK")) << "run inside scripts/desktop-session.sh";
    const auto output = std::make_shared<PulseSoundOutput>();
    CueSound::setOutput(output);

    // The cue starts 300 ms into the recording, which leaves 1.2 of the 1.5 seconds for it to
    // sound.
    const Span completion = audibleSpan(recordWhile(1.5, [] { SoundEffects::completion()->play(); }));
    // Peaks are 16-bit values, so 20000 to 28000 is roughly 61 to 85 percent of full scale.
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
    // Stopped after 80 ms, the cue may run on a little from buffered audio, but must stay below
    // the 0.33 seconds that a whole one exceeds.
    EXPECT_LT(cut.seconds, 0.3);

    const Span again = audibleSpan(recordWhile(1.5, [] {
        // Stopping a cue that was already stopped must not swallow or shorten the play that
        // follows.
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
