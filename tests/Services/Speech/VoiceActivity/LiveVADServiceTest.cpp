// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/LiveVADService.h"
#include "Services/Speech/SileroVoiceActivityDetector.h"
#include "Support/CoroTest.h"
#include "Support/SpeechAudio.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <random>

namespace {

/// Voiced exactly when the chunk's first sample is positive; counts calls.
class ScriptedDetector final : public VoiceActivityDetector
{
public:
    // The counter is held by reference because the service owns the detector and may destroy it,
    // while the test still reads the count.
    explicit ScriptedDetector(std::atomic<int> &calls) : m_calls(calls) {}
    VadStreamState process(std::span<const float> chunk, const VadStreamState &state) override
    {
        ++m_calls;
        // Values below -1.5 ask for a failure. The tests use -2.0 for that and -0.1 or -0.5 for
        // silence, so the two can't be confused.
        if (chunk[0] < -1.5F)
            throw std::runtime_error("unreadable chunk");
        VadStreamState next = state;
        next.speechInProgress = chunk[0] > 0.0F;
        return next;
    }

private:
    std::atomic<int> &m_calls;
};

AudioBuffer mono16k(size_t samples, float value)
{
    return {QList<float>(qsizetype(samples), value), 16000, 1};
}

struct VadFixture : ::testing::Test {
    // The loader runs during prepare and not while the service is built, so it may use members
    // declared further down. It notes the threshold before it may throw, so failed attempts are
    // counted too.
    LiveVADService service{[this](float threshold) {
        thresholds.push_back(threshold);
        if (failLoad)
            throw std::runtime_error("no model");
        return std::make_unique<ScriptedDetector>(calls);
    }};
    std::atomic<int> calls = 0;
    std::vector<float> thresholds;
    bool failLoad = false;

    bool process(const AudioBuffer &buffer) { return CoroTest::run(service.process(buffer)); }
    double silence() { return CoroTest::run(service.trailingSilenceSeconds()); }
    // Each buffer is exactly one detector chunk, 4096 samples or 0.256 s, provided that no samples
    // are left over from earlier calls.
    void chunks(int count, float value)
    {
        for (int i = 0; i < count; ++i)
            process(mono16k(4096, value));
    }
};

} // namespace

TEST_F(VadFixture, ClampsTheThreshold)
{
    // Thresholds are held between 0.05 and 0.95. Every prepare loads a detector anew, even when
    // the clamped value is the same as before, hence five entries.
    for (double t : {0.0, 0.05, 0.5, 0.95, 1.0})
        CoroTest::run(service.prepare(t));
    EXPECT_EQ(thresholds, (std::vector<float>{0.05F, 0.05F, 0.5F, 0.95F, 0.95F}));
}

TEST_F(VadFixture, UnpreparedAnswersFalseAndZero)
{
    EXPECT_FALSE(process(mono16k(8192, 1.0F)));
    EXPECT_EQ(silence(), 0.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(VadFixture, ChunksOf4096WithTheRestCarried)
{
    CoroTest::run(service.prepare(0.5));
    process(mono16k(4095, 1.0F));
    EXPECT_EQ(calls, 0);
    process(mono16k(1, 1.0F));
    EXPECT_EQ(calls, 1);

    // 10000 samples are two chunks of 4096 and a rest of 1808. The next buffer brings the rest to
    // 4095, one short of a chunk, so only the single sample after it triggers the fourth call.
    process(mono16k(10000, 1.0F));
    EXPECT_EQ(calls, 3); // two more, 1808 samples left over
    process(mono16k(4096 - 1808 - 1, 1.0F));
    EXPECT_EQ(calls, 3);
    process(mono16k(1, 1.0F));
    EXPECT_EQ(calls, 4);
}

TEST_F(VadFixture, ResamplesOtherRatesAndChannels)
{
    CoroTest::run(service.prepare(0.5));
    // One second of 48 kHz stereo is 16000 samples at 16 kHz: three chunks.
    process({QList<float>(96000, 0.5F), 48000, 2});
    // 96000 interleaved samples are 48000 stereo frames, or 16000 samples after resampling. That
    // fills three chunks and leaves 3712 samples waiting.
    EXPECT_EQ(calls, 3);
    // A sample rate of 0 can't be resampled, so the buffer is dropped. Its negative samples would
    // have meant silence, and the answer is still true.
    EXPECT_TRUE(process({QList<float>(100, -0.5F), 0, 1})); // unreadable: skipped, previous flag
    EXPECT_EQ(calls, 3);
}

TEST_F(VadFixture, SilenceCountsOnlyAfterSpeech)
{
    CoroTest::run(service.prepare(0.5));
    // Quiet before the first speech never counts, so a speaker who starts late is not cut off by
    // an automatic stop.
    chunks(10, -0.1F);
    EXPECT_EQ(silence(), 0.0);

    chunks(1, 0.5F);
    chunks(5, -0.1F);
    // Five silent chunks are 5 * 4096 / 16000 = 1.28 s. The sixth makes 1.536 s, the first value
    // past the 1.5 s limit.
    EXPECT_NEAR(silence(), 1.28, 1e-9);
    EXPECT_LT(silence(), 1.5); // an auto-stop at 1.5 s waits...
    chunks(1, -0.1F);
    EXPECT_GE(silence(), 1.5); // ...for the sixth silent chunk
    EXPECT_TRUE(process(mono16k(4096, 0.5F)));
    EXPECT_EQ(silence(), 0.0);
}

TEST_F(VadFixture, AFailedChunkKeepsThePreviousFlag)
{
    CoroTest::run(service.prepare(0.5));
    chunks(1, 0.5F);
    // A chunk the detector can't read takes on the previous flag. After speech it counts as
    // speech, so the silence stays at zero.
    EXPECT_TRUE(process(mono16k(4096, -2.0F)));
    EXPECT_EQ(silence(), 0.0);
    chunks(1, -0.1F);
    // After silence the failed chunk counts as silence as well, so the time grows from 0.256 to
    // 0.512 s.
    EXPECT_FALSE(process(mono16k(4096, -2.0F)));
    EXPECT_NEAR(silence(), 0.512, 1e-9);
}

TEST_F(VadFixture, ResetForgetsSpeechAndLeftoverButKeepsTheDetector)
{
    CoroTest::run(service.prepare(0.5));
    chunks(1, 0.5F);
    chunks(2, -0.1F);
    process(mono16k(4000, -0.1F));
    CoroTest::run(service.reset());
    EXPECT_EQ(silence(), 0.0);
    // 96 samples would complete a chunk with the 4000 fed before the reset. The count staying at 3
    // shows that those were dropped.
    process(mono16k(96, -0.1F));
    EXPECT_EQ(calls, 3); // the 4000 samples were dropped
    chunks(1, 0.5F);
    EXPECT_EQ(calls, 4);
    // One recorded threshold means that the reset did not load the detector again.
    EXPECT_EQ(thresholds.size(), 1u);
}

TEST_F(VadFixture, UnloadReleasesTheDetectorUntilTheNextPrepare)
{
    CoroTest::run(service.prepare(0.5));
    chunks(1, 0.5F);
    CoroTest::run(service.unload());
    // After unloading, even voiced audio is answered with false and never reaches a detector, so
    // the count stays at 1.
    EXPECT_FALSE(process(mono16k(4096, 0.5F)));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(silence(), 0.0);
    CoroTest::run(service.prepare(0.5));
    EXPECT_TRUE(process(mono16k(4096, 0.5F)));
    EXPECT_EQ(thresholds.size(), 2u);
}

TEST_F(VadFixture, AFailedPrepareKeepsThePreviousDetector)
{
    CoroTest::run(service.prepare(0.5));
    chunks(1, 0.5F);
    failLoad = true;
    EXPECT_THROW(CoroTest::run(service.prepare(0.3)), std::runtime_error);
    // The silent chunk adds 0.256 s only if the earlier speech is still remembered, so this shows
    // that both the old detector and its state survived the failed prepare.
    chunks(1, -0.1F);
    EXPECT_NEAR(silence(), 0.256, 1e-9);
}

TEST(LiveVADServiceOnSilero, TrailingSilenceAfterNoisySpeechReachesTheLimitOnTheSixthSilentChunk)
{
    QTemporaryDir dir;
    const QString speech = dir.filePath(QStringLiteral("speech.wav"));
    ASSERT_TRUE(SpeechAudio::speak(QStringLiteral("Turn the lights off in the kitchen, please."), speech));
    // Half a second of quiet, the speech, then three seconds of quiet, with
    // white noise 10 dB below the speech throughout, at 48 kHz like a microphone.
    const QString noisy = dir.filePath(QStringLiteral("noisy.wav"));
    ASSERT_TRUE(SpeechAudio::sox({speech, QStringLiteral("-r"), QStringLiteral("48000"), noisy,
                                  QStringLiteral("pad"), QStringLiteral("0.5"), QStringLiteral("3")}));
    std::vector<float> samples = SpeechAudio::samples(noisy, 48000);
    double power = 0;
    size_t loud = 0;
    // Only samples above 0.02 enter the average, because the quiet padding would pull the speech
    // level down and make the noise too weak.
    for (float x : samples)
        if (std::fabs(x) > 0.02F) {
            power += double(x) * x;
            ++loud;
        }
    // The fixed seed gives the same random sequence on every run.
    std::mt19937 rng(11);
    // 10 dB less is a tenth of the power, and the deviation is the square root of that. A mean
    // speech power of 0.01 would give sqrt(0.001), about 0.032.
    std::normal_distribution<float> noise(0.0F, float(std::sqrt(power / double(loud) / 10.0)));
    for (float &x : samples)
        x += noise(rng);

    LiveVADService service;
    CoroTest::run(service.prepare(0.5));
    std::vector<double> silences;
    bool heardSpeech = false;
    // 4096 samples at 48 kHz are about 1365 at 16 kHz, a third of a detector chunk. So at most one
    // chunk completes per buffer and no step of the silence is missed. A shorter tail is left out.
    for (size_t at = 0; at + 4096 <= samples.size(); at += 4096) {
        heardSpeech |= CoroTest::run(service.process({QList<float>(samples.begin() + qsizetype(at), samples.begin() + qsizetype(at + 4096)), 48000, 1}));
        silences.push_back(CoroTest::run(service.trailingSilenceSeconds()));
    }
    EXPECT_TRUE(heardSpeech);
    // Silence climbs in steps of 0.256 s from the last voiced chunk on, and
    // the first value at or past 1.5 s is 1.536: the sixth silent chunk.
    const auto firstPast = std::find_if(silences.begin(), silences.end(), [](double s) { return s >= 1.5; });
    ASSERT_NE(firstPast, silences.end());
    EXPECT_NEAR(*firstPast, 1.536, 1e-9);
    // The last reading must be a whole number of 0.256 s steps, which shows that the time is
    // counted in full chunks and not in buffers.
    EXPECT_NEAR(silences.back(), 0.256 * std::round(silences.back() / 0.256), 1e-9);
    EXPECT_GT(silences.back(), 2.0); // the speech ended well before the audio did
}
