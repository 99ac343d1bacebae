// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoordinatorFixture.h"

#include "Core/DebugAudioStore.h"

#include <QDir>
#include <QFile>

#include <sndfile.h>

using namespace std::chrono_literals;

namespace {

// The store is reached through static functions, so its files don't go away with a test object.
// The constructor empties it because the tests count files, and turns the setting on before any
// session starts, which is when it is read.
class DebugRecordingTest : public CoordinatorFixture
{
protected:
    DebugRecordingTest()
    {
        DebugAudioStore::deleteAll();
        settings->setKeepAudioForDebug(true);
    }

    // Takes for granted that the store has a directory, as the optional is dereferenced unchecked.
    // A directory that doesn't exist yet gives an empty list.
    static QStringList recordings()
    {
        return QDir(*DebugAudioStore::directory()).entryList(QDir::Files);
    }
};

TEST_F(DebugRecordingTest, AKeptRecordingIsACafFileThatReadsBack)
{
    start();
    pushBuffers(0, 3);
    stop();
    pushBuffers(3, 4); // late: not recorded
    ASSERT_EQ(history->entries.size(), 1);
    const std::optional<QString> name = history->entries.first().audioFileName;
    // The name is dereferenced from here on, so the test has to end if the entry has none.
    ASSERT_TRUE(name.has_value());
    EXPECT_TRUE(DebugAudioStore::isRecordingName(*name));
    EXPECT_EQ(recordings(), QStringList{*name});

    SF_INFO info{};
    // sf_open() returns null on failure and there is then no handle to ask, which is why the
    // message comes from sf_strerror(nullptr).
    SNDFILE *file = sf_open(QFile::encodeName(*DebugAudioStore::filePath(*name)).constData(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // libsndfile packs container and sample type into one integer; each mask cuts out one of them.
    EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_CAF);
    EXPECT_EQ(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_FLOAT);
    EXPECT_EQ(info.samplerate, 16000);
    EXPECT_EQ(info.channels, 1);
    // Three buffers of 160 frames make 480. The late fourth would make it 640.
    ASSERT_EQ(info.frames, 3 * 160);
    std::vector<float> samples(size_t(info.frames));
    EXPECT_EQ(sf_readf_float(file, samples.data(), info.frames), info.frames);
    sf_close(file);
    // Each pushed buffer starts with its own number, at samples 0, 160 and 320, and goes on with
    // 0.25, so these values show that buffers were written in order and without gaps.
    EXPECT_EQ(samples[0], 0.0f);
    EXPECT_EQ(samples[160], 1.0f);
    EXPECT_EQ(samples[320], 2.0f);
    EXPECT_EQ(samples[321], 0.25f);
}

// The file exists from the first buffers on, long before it is known whether there will be a
// history entry, so every other way out has to delete it.
TEST_F(DebugRecordingTest, EveryEndWithoutAHistoryEntryLeavesNoRecording)
{
    struct Case {
        const char *name;
        std::function<void()> arrange;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"cancel", [] {}, [this] { CoroTest::run(coordinator->cancelDictation()); }},
        {"password field", [this] { insertion->outcome = InsertionOutcome::blockedSecureField(); },
         [this] { stop(); }},
        {"history off", [this] { settings->setHistoryEnabled(false); }, [this] { stop(); }},
        {"empty result", [this] { engine->finalText = QString(); }, [this] { stop(); }},
        {"finish failure", [this] { engine->finishError = EngineError::notPrepared(); }, [this] { stop(); }},
        {"engine error", [] {},
         [this] { engine->stream->push(TranscriptionEvent::error(u"boom"_s)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        start();
        pushBuffers(0, 2);
        EXPECT_EQ(recordings().size(), 1) << "written while listening";
        c.end();
        settle();
        EXPECT_TRUE(recordings().isEmpty());
        // All cases share one fixture, so whatever an arrange step changed is put back by hand
        // before the next one.
        insertion->outcome = InsertionOutcome::pastedViaClipboard();
        settings->setHistoryEnabled(true);
        engine->finalText = u"hello world"_s;
        engine->finishError.reset();
    }
    EXPECT_TRUE(history->entries.isEmpty());
}

// Two conditions have to hold for a recording: at least one buffer arrived, and the setting was on
// when the session started. Turning it on later changes nothing.
TEST_F(DebugRecordingTest, NoRecordingWithoutAudioOrWithoutTheSetting)
{
    start();
    stop();
    ASSERT_EQ(history->entries.size(), 1);
    EXPECT_FALSE(history->entries.first().audioFileName.has_value()) << "stopped before the first buffer";

    settings->setKeepAudioForDebug(false);
    start();
    settings->setKeepAudioForDebug(true); // no effect on the running session
    pushBuffers(0, 2);
    stop();
    EXPECT_FALSE(history->entries.last().audioFileName.has_value());
    EXPECT_TRUE(recordings().isEmpty());
}

// A name is 36 characters of UUID without braces plus ".caf", which makes 40.
TEST(DebugAudioStoreNames, OnlyCanonicalUuidCafNamesAreRecordings)
{
    const QString good = DebugAudioStore::newRecordingName();
    EXPECT_EQ(good.size(), 40);
    EXPECT_TRUE(DebugAudioStore::isRecordingName(good));
    const QString uuid = good.chopped(4);
    // Several of these also have 40 characters, so length alone can't reject them: one has a
    // slash, one a "g" that is no hex digit, and the last has its four dashes moved to the end.
    const QString bad[] = {
        QString(), u".caf"_s, u"a.caf"_s, uuid, uuid + u".wav"_s, u"{"_s + uuid + u"}.caf"_s,
        u"../"_s + good, uuid.chopped(1) + u"/.caf"_s, uuid.chopped(1) + u"g.caf"_s, QString(uuid).remove(u'-') + u"----.caf"_s,
    };
    for (const QString &name : bad) {
        EXPECT_FALSE(DebugAudioStore::isRecordingName(name)) << name.toStdString();
        // filePath() applies the same test, so a name such as "../" before a good one yields no
        // path at all.
        EXPECT_FALSE(DebugAudioStore::filePath(name).has_value());
    }
}

} // namespace
