// SPDX-License-Identifier: GPL-3.0-or-later
// The engine fetching multilingual variants from a model hub on 127.0.0.1,
// with the real recogniser (the system's English model stands in for the
// Latin language group's model).
#include "Core/Contracts/EngineError.h"
#include "Services/Speech/LiveModelManager.h"
#include "Services/Speech/LiveTranscriptionEngine.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/SpeechModelStore.h"
#include "Support/CoroTest.h"
#include "Support/FakeHub.h"
#include "Support/SynthesizedSpeech.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Lets the engine fetch a multilingual model from a hub on the local machine and checks both the
// good path and the failing ones. A fake hub serves the files, the engine's prepare() downloads
// them into the test's temporary folder and loads them, and speech is then fed through a session.
// The failing cases spoil one file or stop the hub, then look at the error and at what is left on
// disk. Preparing a second language of the same group must cause no further file requests.
const QString repo = SpeechModelStore::multilingualRepository();

// Serves the system's English model as the "latin" group of the multilingual repository.
void serveLatinGroup(FakeHub &hub)
{
    const QString system = SpeechModelStore::defaultSystemEnglishModel();
    hub.addFolder(repo, u"latin/acoustic"_s, system + u"/en-us"_s);
    QFile lm(system + u"/en-us.lm.bin"_s), dict(system + u"/cmudict-en-us.dict"_s);
    lm.open(QIODevice::ReadOnly);
    dict.open(QIODevice::ReadOnly);
    hub.addFile(repo, u"latin/language.lm.bin"_s, lm.readAll());
    hub.addFile(repo, u"latin/pronunciation.dict"_s, dict.readAll());
    // The languages the tests prepare, fr, de and es, all appear in this list, which ties them to
    // the one "latin" group.
    hub.addFile(repo, u"latin/metadata.json"_s, R"({"languages": ["en", "es", "fr", "it", "pt", "de"]})");
}

// The temporary folder belongs to the fixture, so each test begins with no downloaded model, while
// engines created within one test share what is on disk.
class EngineHubTest : public ::testing::Test
{
protected:
    std::unique_ptr<LiveTranscriptionEngine> engineFor(const QString &hubUrl)
    {
        auto models = std::make_shared<LiveModelManager>(
            std::make_shared<SpeechModelStore>(dir.path(), HubClient(hubUrl), QString()));
        return std::make_unique<LiveTranscriptionEngine>(models);
    }

    // The chunk length in milliseconds is part of what selects the folder: these tests use 560 for
    // turbo and 1120 for balanced.
    QString latinFolder(int chunk) const { return SpeechModelLayout::multilingualFolder(dir.path(), u"latin"_s, chunk); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(EngineHubTest, MultilingualVariantIsFetchedLoadedAndRecognises)
{
    FakeHub hub;
    serveLatinGroup(hub);
    auto engine = engineFor(hub.baseUrl());
    CoroTest::run(engine->prepare(ModelKind::multilingual, u"fr"_s, LatencyPreset::turbo), 60000);
    // Shows that a file inside the hub's acoustic folder keeps its place below the variant's
    // folder.
    EXPECT_TRUE(QFileInfo::exists(latinFolder(560) + u"/acoustic/mdef"_s));
    EXPECT_TRUE(CoroTest::run(engine->isReady(ModelKind::multilingual, LatencyPreset::turbo)));

    const QString sentence = SynthesizedSpeech::sentences[3];
    const std::vector<float> audio = SynthesizedSpeech::speak(u"rms"_s, sentence);
    // Decoding runs as the audio is fed: on a busy machine it takes seconds.
    CoroTest::run(engine->startSession(), 60000);
    // The whole sentence goes in as one mono buffer at 16 kHz, so this single call may carry most
    // of the decoding.
    CoroTest::run(engine->feed(AudioBuffer{QList<float>(audio.begin(), audio.end()), 16000, 1}), 60000);
    const QString text = CoroTest::run(engine->finishSession(), 60000);
    // One wrong word is tolerated, since the recogniser really decodes synthetic speech here.
    EXPECT_LE(SynthesizedSpeech::wordErrors(sentence, text), 1) << qPrintable(text);
    // The language passed to prepare() was chosen by the caller and must not be reported as a
    // detected one.
    EXPECT_EQ(CoroTest::run(engine->lastDetectedLanguage()), std::nullopt);

    // Another language of the same group: no new fetch, no reload.
    const int requests = hub.fileRequests();
    CoroTest::run(engine->prepare(ModelKind::multilingual, u"de"_s, LatencyPreset::turbo), 60000);
    EXPECT_EQ(hub.fileRequests(), requests);
}

TEST_F(EngineHubTest, FailedFetchesAreDownloadFailuresAndLeaveNoHalfModel)
{
    struct Case {
        const char *name;
        std::function<void(FakeHub &)> arrange;
        const char *words;
    };
    // The first two cases start from a complete group and then add one file again in a spoiled
    // form. The truncated file is listed with 1 << 20, that is 1048576 bytes, while its body holds
    // only the five bytes of "short". In the last case nothing answers at all.
    const Case cases[] = {
        {"404", [](FakeHub &h) { serveLatinGroup(h); h.addFile(repo, u"latin/pronunciation.dict"_s, "x").status = 404; }, "HTTP 404"},
        {"truncated", [](FakeHub &h) { serveLatinGroup(h); h.addFile(repo, u"latin/language.lm.bin"_s, "short").listedSize = 1 << 20; }, "truncated"},
        {"dead server", [](FakeHub &h) { h.stop(); }, "connection"},
    };
    for (const Case &c : cases) {
        // Every case gets its own hub and engine but the same folder, so leftovers of one case
        // would also show up in the next.
        FakeHub hub;
        c.arrange(hub);
        auto engine = engineFor(hub.baseUrl());
        try {
            CoroTest::run(engine->prepare(ModelKind::multilingual, u"es"_s, LatencyPreset::balanced), 60000);
            ADD_FAILURE() << c.name << ": prepare succeeded";
        } catch (const EngineError &e) {
            // All three causes share one error kind and one opening phrase; only the words from
            // the table tell them apart.
            EXPECT_EQ(e.kind(), EngineError::Kind::downloadFailed) << c.name;
            EXPECT_TRUE(e.localizedDescription().startsWith(u"Model download failed: Couldn't download"_s)) << qPrintable(e.localizedDescription());
            EXPECT_TRUE(e.localizedDescription().contains(QLatin1String(c.words))) << qPrintable(e.localizedDescription());
        }
        // Neither the finished folder nor the one with the .incomplete suffix may remain, and the
        // variant must not count as ready.
        EXPECT_FALSE(QFileInfo::exists(latinFolder(1120))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(latinFolder(1120) + u".incomplete"_s)) << c.name;
        EXPECT_FALSE(CoroTest::run(engine->isReady(ModelKind::multilingual, LatencyPreset::balanced)));
    }
}
