// SPDX-License-Identifier: GPL-3.0-or-later
// A kept recording, written as the coordinator writes it (CAF, float), plays
// whole through the headless desktop's virtual speaker.
#include "Core/Contracts/AudioBuffer.h"
#include "Core/Coordinator/DebugRecordingWriter.h"
#include "Platform/Pulse/PulseRecordingPlayer.h"
#include "SpeakerMonitor.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using SpeakerMonitor::recordWhile;

/// A recording of `seconds` of a 440 Hz tone at amplitude 0.5, 16 kHz mono.
QString writeTone(const QString &path, double seconds)
{
    AudioBuffer buffer;
    buffer.sampleRate = 16000;
    buffer.channels = 1;
    // For 0.6 seconds at 16000 Hz this makes 9600 samples.
    for (int i = 0; i < int(seconds * buffer.sampleRate); ++i)
        buffer.samples.append(float(0.5 * std::sin(2 * std::numbers::pi * 440 * i / buffer.sampleRate)));
    // The check is not fatal because gtest's ASSERT macros need a function that returns void. The
    // writer is destroyed on return, before the caller plays the file.
    auto writer = DebugRecordingWriter::create(path, buffer);
    EXPECT_TRUE(writer && writer->write(buffer));
    return path;
}

} // namespace

TEST(RecordingPlaybackTest, AKeptRecordingReachesTheSpeakerWhole)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK")) << "run inside scripts/desktop-session.sh";
    QTemporaryDir dir;
    const QString path = writeTone(dir.filePath(u"recording.caf"_s), 0.6);
    PulseRecordingPlayer player;
    std::optional<double> length;
    // The player is called on recordWhile's second thread, which is joined before recordWhile
    // returns, so the length can be read afterwards without a lock. After the 0.3 second lead and
    // the 0.6 second tone, 0.7 seconds remain to catch a late end.
    const std::vector<qint16> heard = recordWhile(1.6, [&] { length = player.play(7, path); });
    ASSERT_TRUE(length);
    EXPECT_NEAR(*length, 0.6, 0.001);

    // A threshold above the default 300 keeps faint noise out of the span, and a tone peaking near
    // 16384 passes 2000 within its first cycle, so hardly any length is lost.
    const SpeakerMonitor::Span span = SpeakerMonitor::audibleSpan(heard, 2000);
    EXPECT_NEAR(span.peak, 16384, 1500) << "amplitude 0.5 of full scale";
    EXPECT_NEAR(span.seconds, 0.6, 0.05) << "the whole recording, not its head";
}

TEST(RecordingPlaybackTest, WhatIsNotAudioIsRefusedAndNothingPlays)
{
    QTemporaryDir dir;
    QFile text(dir.filePath(u"notes.caf"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not audio at all");
    text.close();
    PulseRecordingPlayer player;
    // The name ends in .caf although the content is text, so the extension alone must not get a
    // file accepted.
    EXPECT_FALSE(player.play(1, text.fileName()));
    EXPECT_FALSE(player.play(2, dir.filePath(u"missing.caf"_s)));
    EXPECT_FALSE(player.play(3, dir.path())) << "a folder";
}

TEST(RecordingPlaybackTest, StereoIsMixedDownToMono)
{
    QTemporaryDir dir;
    AudioBuffer buffer;
    buffer.sampleRate = 8000;
    buffer.channels = 2;
    // Two interleaved frames, (0.5, 0.1) and (-0.2, 0.0), whose averages are the 0.3 and -0.1
    // expected below.
    buffer.samples = {0.5f, 0.1f, -0.2f, 0.0f};
    const QString path = dir.filePath(u"stereo.caf"_s);
    auto writer = DebugRecordingWriter::create(path, buffer);
    ASSERT_TRUE(writer && writer->write(buffer));
    // The writer is dropped first, so that the file is read only after its writer is gone.
    writer.reset();
    const auto decoded = PulseRecordingPlayer::decode(path);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->sampleRate, 8000);
    // Fatal, because the checks below index both samples.
    ASSERT_EQ(decoded->samples.size(), 2u);
    EXPECT_NEAR(decoded->samples[0], 0.3, 1e-6);
    EXPECT_NEAR(decoded->samples[1], -0.1, 1e-6);
}
