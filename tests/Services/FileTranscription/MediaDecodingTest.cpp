// SPDX-License-Identifier: GPL-3.0-or-later
// Media files of every kind decode to 16 kHz mono; bad input fails quickly
// with a readable error and leaves nothing behind.
#include "MediaFixtures.h"
#include "Services/FileTranscription/FileTranscriptionService.h"
#include "Services/FileTranscription/MediaErrorText.h"
#include "Services/Speech/SpeechModelStore.h"
#include "Support/LogCapture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The tests share this private folder for their media, scripts and models, and the helpers turn a
// failed decoding into a value they can inspect.
class MediaDecodingTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // A service whose models folder is private; decoding needs no model.
    FileTranscriptionService &service(FFmpegConverter converter = FFmpegConverter())
    {
        // Each call replaces the previous service, so a reference from an earlier call is dead
        // afterwards. A test that needs one service for several files calls this once and keeps
        // the reference.
        m_service = std::make_unique<FileTranscriptionService>(
            std::make_shared<SpeechModelStore>(path(u"Models"_s), HubClient(u"http://127.0.0.1:9"_s), QString()),
            std::move(converter));
        return *m_service;
    }

    // The error `decodeToMono16k` throws for `file`, or none.
    std::optional<FileTranscriptionError> failure(const QString &file, FileTranscriptionService &s)
    {
        // Decoding runs in the calling thread, and its samples are dropped because only the error
        // matters here. No value means the file was decoded.
        try {
            s.decodeToMono16k(file, {});
        } catch (const FileTranscriptionError &e) {
            return e;
        }
        return std::nullopt;
    }

    // A shell script standing in for the converter.
    QString fakeConverter(const QByteArray &body)
    {
        // The name is fixed, so a test can have only one script at a time.
        const QString script = path(u"fake-ffmpeg"_s);
        MediaFixtures::writeText(script, "#!/bin/sh\n" + body + "\n");
        // Without the execute permission the script could not be started as a program.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    // Declared before the service, so the folder outlives it.
    QTemporaryDir dir;
    std::unique_ptr<FileTranscriptionService> m_service;
};

bool mediaLibrariesLoaded()
{
    // Linux lists the libraries mapped into the process here. The answer is also false if the list
    // cannot be opened.
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libavformat");
}

double peak(const std::vector<float> &samples)
{
    // An empty vector gives 0. A NaN never replaces the maximum, because comparing with it is
    // false, so this function cannot reveal one.
    float p = 0;
    for (float s : samples)
        p = std::max(p, std::abs(s));
    return p;
}

} // namespace

TEST_F(MediaDecodingTest, EveryContainerDecodesToTheExpectedLength)
{
    // 3 s of a tone, stereo at 44.1 kHz, in each container the app accepts.
    const QString wav = path(u"tone.wav"_s);
    // sox makes the tone without an input file; the volume of 0.5 is the peak expected after
    // decoding.
    ASSERT_TRUE(MediaFixtures::run(u"sox"_s, {u"-n"_s, u"-r"_s, u"44100"_s, u"-c"_s, u"2"_s, wav, u"synth"_s, u"3"_s,
                                              u"sine"_s, u"440"_s, u"vol"_s, u"0.5"_s}));
    const QString mp3 = path(u"tone.mp3"_s), m4a = path(u"tone.m4a"_s), mp4 = path(u"clip.mp4"_s),
                  mono16k = path(u"mono16k.wav"_s);
    ASSERT_TRUE(MediaFixtures::ffmpeg({u"-i"_s, wav, mp3}));
    ASSERT_TRUE(MediaFixtures::ffmpeg({u"-i"_s, wav, u"-c:a"_s, u"aac"_s, m4a}));
    // A plain blue picture is added, so the decoder has to find the audio beside a video stream.
    ASSERT_TRUE(MediaFixtures::ffmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"color=c=blue:s=64x48:d=3"_s, u"-i"_s, wav,
                                       u"-shortest"_s, u"-c:v"_s, u"mpeg4"_s, u"-c:a"_s, u"aac"_s, mp4}));
    // This one already has the target rate and channel count.
    ASSERT_TRUE(MediaFixtures::ffmpeg({u"-i"_s, wav, u"-ac"_s, u"1"_s, u"-ar"_s, u"16000"_s, mono16k}));
    // One service decodes all five files. The check below counts on nothing in this process having
    // decoded a file before.
    FileTranscriptionService &s = service();
    // The media libraries cost an idle application nothing: they load with the first file.
    EXPECT_FALSE(mediaLibrariesLoaded());
    for (const QString &file : {wav, mp3, m4a, mp4, mono16k}) {
        std::vector<double> reports;
        // 3 s at 16000 samples a second make the 48000 expected below, and 0.1 s is 1600.
        const std::vector<float> samples = s.decodeToMono16k(file, [&](double f) { reports.push_back(f); });
        // Compressed formats add encoder delay and padding: allow 0.1 s.
        EXPECT_NEAR(double(samples.size()), 48000.0, 1600.0) << file.toStdString();
        EXPECT_NEAR(peak(samples), 0.5, 0.06) << file.toStdString();
        EXPECT_FALSE(reports.empty()) << file.toStdString();
        // Decoding itself reports neither 0 nor 1: the values stay above 0 and stop at 0.99.
        for (double f : reports)
            EXPECT_TRUE(f > 0 && f <= 0.99) << f;
    }
    EXPECT_TRUE(mediaLibrariesLoaded());
    EXPECT_TRUE(MediaFixtures::converterLeftovers().isEmpty());
}

TEST_F(MediaDecodingTest, TheMonoMixIsTheMeanOfTheChannels)
{
    // Left a tone at 0.6, right silent: the mean peaks at 0.3 (a +3 dB mix would give 0.42).
    const QString wav = path(u"left.wav"_s);
    // The remix scales the first channel to 0.6 and the second to 0, so the mean is (0.6 + 0) / 2
    // = 0.3.
    ASSERT_TRUE(MediaFixtures::run(u"sox"_s, {u"-n"_s, u"-r"_s, u"16000"_s, u"-c"_s, u"2"_s, wav, u"synth"_s, u"2"_s,
                                              u"sine"_s, u"300"_s, u"sine"_s, u"300"_s, u"remix"_s, u"1v0.6"_s,
                                              u"2v0"_s}));
    const std::vector<float> samples = service().decodeToMono16k(wav, {});
    // The file is uncompressed and already at 16 kHz, so 2 s give exactly 32000 samples, with no
    // tolerance.
    EXPECT_EQ(samples.size(), 32000u);
    EXPECT_NEAR(peak(samples), 0.3, 0.01);
}

TEST_F(MediaDecodingTest, BadInputFailsQuicklyWithAReadableError)
{
    const QString silentVideo = path(u"silent.mp4"_s);
    ASSERT_TRUE(MediaFixtures::ffmpeg(
        {u"-f"_s, u"lavfi"_s, u"-i"_s, u"color=c=red:s=64x48:d=2"_s, u"-an"_s, u"-c:v"_s, u"mpeg4"_s, silentVideo}));
    // Plain text under an audio extension: the name alone must not make it pass.
    const QString text = path(u"notes.mp3"_s);
    MediaFixtures::writeText(text, "Shopping list: milk, bread, and eggs.\nCall the garage on Monday.\n");
    const QString fifo = path(u"stream.wav"_s);
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. The
    // decoder has to turn it down without waiting.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A playlist holds no audio, only the places of other media. It is refused as a file type and
    // not reported as a damaged recording.
    const QString playlist = path(u"list.m3u8"_s);
    MediaFixtures::writeText(playlist, "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nhttp://127.0.0.1:9/a.ts\n"
                                       "#EXTINF:10,\n/etc/passwd\n#EXT-X-ENDLIST\n");
    // The extension says MP3 but the content is a list of files for ffmpeg, so the type has to be
    // told from the content.
    const QString concat = path(u"list.mp3"_s);
    MediaFixtures::writeText(concat, "ffconcat version 1.0\nfile /etc/passwd\n");
    // A valid WAV header with no samples after it, which has an error kind of its own.
    const QString empty = path(u"empty.wav"_s);
    ASSERT_TRUE(MediaFixtures::run(u"sox"_s, {u"-n"_s, u"-r"_s, u"16000"_s, u"-c"_s, u"1"_s, empty, u"trim"_s,
                                              u"0"_s, u"0"_s}));
    struct Case {
        QString file;
        FileTranscriptionError::Kind kind;
    } cases[] = {
        {silentVideo, FileTranscriptionError::Kind::decodeFailed},
        {text, FileTranscriptionError::Kind::decodeFailed},
        {fifo, FileTranscriptionError::Kind::decodeFailed},
        {dir.path(), FileTranscriptionError::Kind::decodeFailed},
        {path(u"missing.wav"_s), FileTranscriptionError::Kind::decodeFailed},
        {playlist, FileTranscriptionError::Kind::unsupportedFile},
        {concat, FileTranscriptionError::Kind::unsupportedFile},
        {empty, FileTranscriptionError::Kind::emptyAudio},
    };
    // The same service takes all the cases, so a failure must not spoil the next file.
    FileTranscriptionService &s = service();
    for (const Case &c : cases) {
        QElapsedTimer clock;
        clock.start();
        const auto error = failure(c.file, s);
        // The lines below read the error, so a file that decodes after all has to end the test
        // here.
        ASSERT_TRUE(error) << c.file.toStdString();
        EXPECT_EQ(error->kind(), c.kind) << c.file.toStdString() << ": " << error->what();
        EXPECT_FALSE(error->localizedDescription().isEmpty());
        // The clock counts milliseconds. The limit catches an input that makes the decoder wait,
        // such as the pipe.
        EXPECT_LT(clock.elapsed(), 10000) << c.file.toStdString();
    }
    EXPECT_EQ(failure(fifo, s)->localizedDescription(),
              u"Couldn't decode the audio: Only regular files can be transcribed."_s);
    // For an unsupported file the payload is the extension, which the message shown to the user is
    // built around.
    EXPECT_EQ(failure(playlist, s)->payload(), u"m3u8"_s);
    EXPECT_TRUE(failure(silentVideo, s)->payload().contains(u"stream"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(MediaFixtures::converterLeftovers().isEmpty());
}

TEST_F(MediaDecodingTest, SamplesThatAreNotNumbersAreReadAsSilence)
{
    // One second of a 0.5 tone as 32-bit float samples, with NaN and
    // infinities in its second half.
    QByteArray data;
    // The first 8000 samples stay clean. From there every 50th is replaced: 8000 becomes plus
    // infinity, 8050 minus infinity and 8100 NaN.
    for (int i = 0; i < 16000; ++i) {
        float sample = float(0.5 * std::sin(2 * M_PI * 300 * i / 16000.0));
        if (i >= 8000 && i % 50 == 0)
            sample = i % 150 == 0 ? std::numeric_limits<float>::quiet_NaN()
                                  : (i % 100 == 0 ? INFINITY : -INFINITY);
        // The bytes are copied as they lie in memory, which matches the WAV format on a
        // little-endian machine.
        data.append(reinterpret_cast<const char *>(&sample), sizeof sample);
    }
    // Writes the lowest byte first, as WAV headers need: 16000 is 0x3E80 and becomes 80 3E 00 00.
    const auto le = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
        return out;
    };
    // Format tag 3 means floating-point samples. One channel of 4-byte samples at 16000 a second
    // gives 64000 bytes a second. The 36 in the RIFF size covers the 4 bytes of WAVE, the 24 of
    // the format chunk and the 8 that open the data chunk.
    const QByteArray wav = "RIFF" + le(36 + quint32(data.size()), 4) + "WAVEfmt " + le(16, 4) + le(3, 2) + le(1, 2)
                         + le(16000, 4) + le(64000, 4) + le(4, 2) + le(32, 2) + "data" + le(quint32(data.size()), 4) + data;
    const QString file = path(u"float.wav"_s);
    MediaFixtures::writeText(file, wav);

    const std::vector<float> samples = service().decodeToMono16k(file, {});
    // The count is unchanged, so bad samples are replaced and not dropped.
    ASSERT_EQ(samples.size(), 16000u);
    // This has to be checked sample by sample, as peak passes over NaN.
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
    EXPECT_NEAR(peak({samples.begin(), samples.begin() + 8000}), 0.5, 0.01) << "the numbers stay as they are";
    // This sample was written as plus infinity.
    EXPECT_EQ(samples[8000], 0.0f);
}

TEST_F(MediaDecodingTest, TheConverterIsTheLastResort)
{
    const QString odd = path(u"data.xyz"_s);
    // Bytes of one repeated value carry no known format, so the media libraries cannot read the
    // file and the converter gets its turn.
    MediaFixtures::writeText(odd, QByteArray(4000, '\x7f'));
    // No converter: the file type is named.
    const auto missing = failure(odd, service(FFmpegConverter(path(u"no-such-program"_s))));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->kind(), FileTranscriptionError::Kind::unsupportedFile);
    EXPECT_EQ(missing->localizedDescription(), u"Can't read this file type (.xyz). Try WAV, M4A, MP3, MP4 or MOV."_s);

    // A converter that fails with the media libraries' diagnostics: the user
    // reads a sentence, the log keeps the detail.
    LogCapture log;
    // The script writes two lines of diagnostics to its error output and exits with 1. The doubled
    // backslashes leave the line breaks for the shell's printf to make.
    const auto failed = failure(odd, service(FFmpegConverter(fakeConverter(
        "printf \"[buffer @ 0x55d0c8a0c2c0] Value inf for parameter 'time_base' out of range [0 - 2.14748e+09]\\n"
        "Error reinitializing filters!\\n\" >&2; exit 1"))));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->payload(), u"The file is damaged."_s);
    // Exactly one log message holds the detail, so it is neither lost nor repeated.
    EXPECT_EQ(log.messages().filter(u"Value inf for parameter 'time_base'"_s).size(), 1) << qPrintable(log.messages().join(u'\n'));

    // A converter that hangs is killed at its time limit.
    QElapsedTimer clock;
    // The limit given below is 500 ms, while the script would sleep for a minute. Because of exec
    // the sleep takes over the shell's process, so killing that process leaves no child behind.
    clock.start();
    const auto slow = failure(odd, service(FFmpegConverter(fakeConverter("exec sleep 60"), 500ms)));
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->payload(), u"The media converter took too long."_s);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(MediaFixtures::converterLeftovers().isEmpty());
}

TEST(MediaErrorTextTest, ConverterComplaintsBecomeSentences)
{
    // The prefix in brackets varies from run to run and must not affect the match. A file cut
    // short gets a different sentence from a damaged one, and empty output still gives something
    // readable.
    const struct {
        const char *output;
        const char *sentence;
    } cases[] = {
        {"[mov,mp4,m4a @ 0x5581] moov atom not found\nfile.m4a: Invalid data found when processing input",
         "The file is damaged."},
        {"[mp3 @ 0x55] Truncated stream\n", "The file ends early: it may not have been copied or downloaded completely."},
        {"Decoder (codec none) not found for input stream #0:0", "The file's format or codec isn't supported."},
        {"", "The file couldn't be read."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MediaErrorText::forConverterOutput(QString::fromUtf8(c.output)), QString::fromUtf8(c.sentence)) << c.output;
}

TEST(MediaErrorTextTest, CutsNeverSplitASurrogatePair)
{
    const QString text = u"a\U0001F600bc"_s; // a, one emoji in two UTF-16 units, b, c
    // The text has five units. The last three would begin with the second half of the emoji, so
    // that half is dropped and two remain. Four units hold the emoji whole, and a limit beyond the
    // length returns the whole text.
    EXPECT_EQ(MediaErrorText::tail(text, 3), u"bc"_s);
    EXPECT_EQ(MediaErrorText::tail(text, 4), u"\U0001F600bc"_s);
    EXPECT_EQ(MediaErrorText::tail(text, 9), text);
}

TEST_F(MediaDecodingTest, RemovingTheJobStopsTheConverter)
{
    const QString odd = path(u"data.xyz"_s);
    MediaFixtures::writeText(odd, QByteArray(4000, '\x7f'));
    // The reference stays valid for the other thread because service() is not called again in this
    // test.
    FileTranscriptionService &s = service(FFmpegConverter(fakeConverter("exec sleep 60")));
    QElapsedTimer clock;
    clock.start();
    // Decoding blocks this thread, so the stop has to come from another one. The 300 ms give the
    // script time to start, so that there is a conversion to stop.
    std::thread stopper([&] {
        std::this_thread::sleep_for(300ms);
        s.cancelConversions();
    });
    const auto stopped = failure(odd, s);
    // Joined before the assertion: a failed assertion returns at once, and destroying a thread
    // that was not joined ends the whole program.
    stopper.join();
    ASSERT_TRUE(stopped);
    // The text tells a requested stop from a conversion that ran out of time.
    EXPECT_EQ(stopped->payload(), u"The conversion was stopped."_s);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(MediaDecodingTest, StaleConverterOutputsAreRemovedAtStart)
{
    // Both names follow the converter's output pattern and lie in the system's temporary folder,
    // so only their age tells them apart.
    const QString stale = QDir::temp().filePath(u"quenvo-00000000-0000-0000-0000-000000000000.wav"_s);
    const QString fresh = QDir::temp().filePath(u"quenvo-11111111-1111-1111-1111-111111111111.wav"_s);
    MediaFixtures::writeText(stale, "old");
    MediaFixtures::writeText(fresh, "new");
    QFile old(stale);
    old.open(QIODevice::ReadWrite);
    // Changing the time needs an open file. It is set back two days after the text was written,
    // since writing would make the file new again.
    old.setFileTime(QDateTime::currentDateTimeUtc().addDays(-2), QFileDevice::FileModificationTime);
    old.close();
    // Creating the service is enough to trigger the clean-up; nothing is decoded.
    service();
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(fresh)); // a conversion of another instance may still be writing it
    // The file lies outside the fixture's own folder, so the test has to delete it itself.
    QFile::remove(fresh);
}
