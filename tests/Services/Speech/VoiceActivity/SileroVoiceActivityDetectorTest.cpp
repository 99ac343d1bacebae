// SPDX-License-Identifier: GPL-3.0-or-later
// The real detector on speech synthesised at test time.
#include "Services/Speech/AudioConverter.h"
#include "Services/Speech/SileroVoiceActivityDetector.h"
#include "Support/SpeechAudio.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr int kChunk = VoiceActivityDetector::kChunkSamples;

double rms(std::span<const float> x)
{
    double sum = 0;
    for (float v : x)
        sum += double(v) * v;
    return x.empty() ? 0 : std::sqrt(sum / double(x.size()));
}

/// Speech with silences around it at 16 kHz, and per chunk whether the clean
/// signal holds speech there.
struct Utterance {
    std::vector<float> samples;
    std::vector<bool> truth;
};

Utterance makeUtterance(const QString &dir)
{
    const QString speech = dir + QStringLiteral("/speech.wav");
    EXPECT_TRUE(SpeechAudio::speak(
        QStringLiteral("Please send the quarterly report to the whole team before Friday afternoon."), speech));
    Utterance u;
    u.samples.assign(16000, 0.0F);
    const auto voice = SpeechAudio::samples(speech, 16000);
    u.samples.insert(u.samples.end(), voice.begin(), voice.end());
    u.samples.resize(u.samples.size() + 3 * 16000, 0.0F);
    u.samples.resize(u.samples.size() / kChunk * kChunk);
    for (size_t c = 0; c < u.samples.size() / kChunk; ++c)
        u.truth.push_back(rms(std::span(u.samples).subspan(c * kChunk, kChunk)) > 0.01);
    return u;
}

/// Adds white noise at `snrDb` below the speech's level (deterministic).
std::vector<float> withNoise(const std::vector<float> &clean, double snrDb)
{
    const auto loud = SpeechAudio::fromOnset(clean);
    const double speechRms = rms(std::span(loud).first(std::min<size_t>(loud.size(), 16000)));
    std::mt19937 rng(7);
    std::normal_distribution<float> noise(0.0F, float(speechRms / std::pow(10.0, snrDb / 20.0)));
    std::vector<float> out = clean;
    for (float &v : out)
        v += noise(rng);
    return out;
}

double agreement(SileroVoiceActivityDetector &detector, const std::vector<float> &samples,
                 const std::vector<bool> &truth)
{
    VadStreamState state = detector.initialState();
    int right = 0;
    for (size_t c = 0; c < truth.size(); ++c) {
        state = detector.process(std::span(samples).subspan(c * kChunk, kChunk), state);
        right += state.speechInProgress == truth[c];
    }
    return double(right) / double(truth.size());
}

bool runtimeLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libonnxruntime");
}

} // namespace

TEST(SileroVoiceActivityDetector, FlagsSpeechChunksInCleanAndNoisyAudio)
{
    QTemporaryDir dir;
    const Utterance u = makeUtterance(dir.path());
    ASSERT_GT(u.truth.size(), 20u);
    // The inference runtime costs an idle application nothing: it loads with the first detector.
    EXPECT_FALSE(runtimeLoaded());
    SileroVoiceActivityDetector detector(SileroVoiceActivityDetector::defaultModelPath(), 0.5F);
    EXPECT_TRUE(runtimeLoaded());
    EXPECT_GE(agreement(detector, u.samples, u.truth), 0.9);
    EXPECT_GE(agreement(detector, withNoise(u.samples, 10.0), u.truth), 0.85);
}

TEST(SileroVoiceActivityDetector, RejectsAMissingModelAndWrongChunks)
{
    EXPECT_THROW(SileroVoiceActivityDetector(QStringLiteral("/nonexistent/model.onnx"), 0.5F), std::runtime_error);
    SileroVoiceActivityDetector detector(SileroVoiceActivityDetector::defaultModelPath(), 0.5F);
    std::vector<float> shortChunk(100, 0.0F);
    EXPECT_THROW(detector.process(shortChunk, detector.initialState()), std::runtime_error);
}

TEST(AudioConverter, ResamplesAndMixesContinuouslyAcrossBuffers)
{
    // A 440 Hz tone in stereo at 48 kHz, one channel inverted in phase half
    // way, fed in uneven buffers: the output is the channel mean at 16 kHz.
    const int rate = 48000;
    std::vector<float> stereo;
    for (int i = 0; i < rate; ++i) {
        const float s = 0.5F * float(std::sin(2 * M_PI * 440 * i / rate));
        stereo.push_back(s);
        stereo.push_back(0.5F * s);
    }
    AudioConverter converter;
    std::vector<float> out;
    for (size_t at = 0; at < stereo.size();) {
        const size_t n = std::min<size_t>(2 * 1000 + (at % 7) * 2, stereo.size() - at);
        const auto part = converter.convert(std::span(stereo).subspan(at, n), 2, rate);
        out.insert(out.end(), part.begin(), part.end());
        at += n;
    }
    // The resampler holds back a few tens of milliseconds; nothing more is lost.
    EXPECT_LE(out.size(), 16000u);
    EXPECT_GE(out.size(), 15000u);
    std::vector<float> expected;
    for (int i = 0; i < 16000; ++i)
        expected.push_back(0.375F * float(std::sin(2 * M_PI * 440 * i / 16000)));
    int lag = 0;
    EXPECT_GT(SpeechAudio::peakCorrelation(expected, out, 400, &lag), 0.99);
    EXPECT_NEAR(rms(std::span(out).subspan(2000, 10000)), 0.375 / std::sqrt(2.0), 0.01);
    EXPECT_TRUE(converter.convert(stereo, 0, rate).empty());
    EXPECT_TRUE(converter.convert(stereo, 2, 0).empty());
}
