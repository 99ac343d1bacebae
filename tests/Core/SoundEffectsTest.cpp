// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/CueSound.h"
#include "Core/SoundEffects.h"
#include "Core/SoundOutput.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Checks the cue sounds at three levels: finished WAV bytes, the samples before conversion, and
// the calls a cue makes on its output. The byte-level tests read 16-bit samples from behind a
// 44-byte header through the helpers here. The installed output is shared by the cues, so the last
// test puts null back when it is done with it.
qint16 sampleAt(const QByteArray &wav, int index)
{
    // Sample 3 is read from byte 44 + 2 * 3 = 50. The index is not checked, so callers must stay
    // inside the data.
    return qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * index);
}

int loudest(const QByteArray &wav)
{
    int peak = 0;
    // For the completion cue this visits (34882 - 44) / 2 = 17419 samples; a bare header gives
    // none and the peak stays 0.
    for (int i = 0; i < (wav.size() - 44) / 2; ++i)
        peak = std::max(peak, std::abs(int(sampleAt(wav, i))));
    return peak;
}

struct Expected
{
    const char *name;
    CueSound *sound;
    std::size_t samples;
    // Whole file size, 44 + 2 * samples: 44 + 2 * 12789 = 25622 for the cancel cue.
    int bytes;
    std::array<qint16, 4> first;
};

} // namespace

TEST(SoundEffectsTest, CuesHaveTheirExactLengthsFirstSamplesAndPeak)
{
    const Expected cases[] = {
        {"completion", SoundEffects::completion(), 17419, 34882, {0, 16, 66, 145}},
        {"cancel", SoundEffects::cancel(), 12789, 25622, {0, 7, 29, 65}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray &wav = c.sound->wav();
        EXPECT_EQ(wav.size(), c.bytes);
        // Bytes 40 to 43 hold the length of the sample data in bytes, hence two per sample.
        EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), 2 * c.samples);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(sampleAt(wav, i), c.first[i]) << "sample " << i;
        EXPECT_EQ(loudest(wav), 26213);
    }
    EXPECT_EQ(SoundEffects::completion(), SoundEffects::completion()) << "made once per process";
}

TEST(SoundEffectsTest, WavHeaderIsCanonical)
{
    const QByteArray wav = SoundEffects::wavData({1.5, -1.5, -1.0, 0.5, -0.00001}, 44100);
    ASSERT_EQ(wav.size(), 44 + 10);
    const char *h = wav.constData();
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 54 - 8 = 46.
    EXPECT_EQ(qFromLittleEndian<quint32>(h + 4), 36u + 10u);
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint32>(h + 16), 16u);
    EXPECT_EQ(qFromLittleEndian<quint16>(h + 20), 1);
    EXPECT_EQ(qFromLittleEndian<quint16>(h + 22), 1);
    EXPECT_EQ(qFromLittleEndian<quint32>(h + 24), 44100u);
    // Bytes per second: 44100 samples of 2 bytes on one channel.
    EXPECT_EQ(qFromLittleEndian<quint32>(h + 28), 88200u);
    EXPECT_EQ(qFromLittleEndian<quint16>(h + 32), 2);
    EXPECT_EQ(qFromLittleEndian<quint16>(h + 34), 16);
    EXPECT_EQ(wav.mid(36, 4), "data");
    // Clamped, symmetric scale, truncated toward zero.
    const qint16 expected[] = {32767, -32767, -32767, 16383, 0};
    // 0.5 * 32767 = 16383.5 becomes 16383, and -0.00001 * 32767, about -0.33, becomes 0. Full
    // scale is 32767 both ways, so -1.0 never reaches -32768.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sampleAt(wav, i), expected[i]) << i;
}

TEST(SoundEffectsTest, LengthsAndSilenceFollowTheNotes)
{
    EXPECT_EQ(SoundEffects::synthesize({}).size(), 882u) << "no notes: the tail alone";

    // Both notes last no time. The later one starts and ends at 0.1 s, and the 0.02 s tail makes
    // 0.12 s.
    const CueNote silent[] = {{440, 0.1, 0.0, 1.0}, {880, 0.0, 0.0, 0.5}};
    const auto samples = SoundEffects::synthesize(silent);
    EXPECT_EQ(samples.size(), std::size_t(0.12 * 44100));
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](double s) { return s == 0.0; }));

    // A quiet note is not scaled up.
    const CueNote quiet[] = {{440, 0.0, 0.1, 0.1}};
    double peak = 0;
    for (double s : SoundEffects::synthesize(quiet))
        peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 0.1);
    EXPECT_GT(peak, 0.09);
}

TEST(SoundEffectsTest, NoNoteIsCutByTheEndOfTheBuffer)
{
    for (const auto notes : {SoundEffects::completionNotes(), SoundEffects::cancelNotes()}) {
        const auto samples = SoundEffects::synthesize(notes);
        for (const CueNote &note : notes) {
            const auto last = std::size_t(note.start * 44100) + std::size_t(note.dur * 44100);
            EXPECT_LE(last, samples.size());
            // The subtraction is unsigned: a note past the end would wrap to a huge number and
            // pass here, so the check above must catch it. The - 1 allows for rounding, accepting
            // 881 of the tail's 882 samples.
            EXPECT_GE(samples.size() - last, std::size_t(0.02 * 44100) - 1) << "only the tail follows";
        }
    }
}

namespace {

// Logs the calls in order instead of making sound. A stop carries no data and is logged with 0
// bytes.
class RecordingOutput : public SoundOutput
{
public:
    void play(quint64 id, const QByteArray &wav) override { calls.push_back({"play", id, wav.size()}); }
    void stop(quint64 id) override { calls.push_back({"stop", id, 0}); }
    struct Call
    {
        std::string what;
        quint64 id;
        qsizetype bytes;
        bool operator==(const Call &) const = default;
    };
    std::vector<Call> calls;
};

} // namespace

TEST(SoundEffectsTest, CuesPlayThroughTheInstalledOutput)
{
    CueSound::setOutput(nullptr);
    SoundEffects::completion()->play(); // nothing installed: a no-op, no crash

    const auto output = std::make_shared<RecordingOutput>();
    CueSound::setOutput(output);
    SoundEffects::completion()->stop();
    SoundEffects::completion()->play();
    SoundEffects::cancel()->play();
    // Uninstalled before the checks, because a failing ASSERT returns at once and would leave it
    // set for later tests. The local shared_ptr keeps the log readable.
    CueSound::setOutput(nullptr);

    ASSERT_EQ(output->calls.size(), 3u);
    EXPECT_EQ(output->calls[0].what, "stop");
    // The id's value is not fixed, so it is taken from the stop call: one cue must use the same id
    // for both.
    EXPECT_EQ(output->calls[1], (RecordingOutput::Call{"play", output->calls[0].id, 34882}));
    EXPECT_EQ(output->calls[2].bytes, 25622);
    EXPECT_NE(output->calls[2].id, output->calls[1].id);
}
