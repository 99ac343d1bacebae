// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Contracts/EngineError.h"
#include "Services/Speech/FakeSpeechToolkit.h"
#include "Services/Speech/LiveModelManager.h"
#include "Services/Speech/LiveTranscriptionEngine.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/SpeechModelStore.h"
#include "Support/CoroTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Kind = TranscriptionEvent::Kind;

namespace {

class LiveTranscriptionEngineTest : public ::testing::Test
{
protected:
    // Only the 1120 ms folder is filled, yet the tests that prepare turbo get past the file check
    // too. The files can be empty because the fake toolkit does the loading.
    void SetUp() override
    {
        // A complete English variant, so the engine's file check passes.
        for (const QString &name : SpeechModelLayout::englishRequiredNames()) {
            const QString path = SpeechModelLayout::englishFolder(base(), 1120) + u'/' + name;
            QDir().mkpath(QFileInfo(path).path());
            // Opening for writing creates the file, and the temporary QFile closes it again at the
            // end of the statement.
            QFile(path).open(QIODevice::WriteOnly);
        }
    }

    QString base() const { return dir.path() + u"/Models"_s; }

    // The engine is built on first use and then kept, so all calls in a test share one queue and
    // one loaded recogniser. The hub address is a loopback port where no server is expected, which
    // makes any real download fail quickly.
    LiveTranscriptionEngine &engine()
    {
        if (!m_engine) {
            models = std::make_shared<LiveModelManager>(std::make_shared<SpeechModelStore>(base(), HubClient(u"http://127.0.0.1:9"_s), QString()));
            m_engine = std::make_unique<LiveTranscriptionEngine>(models, toolkit);
        }
        return *m_engine;
    }

    void prepare(ModelKind kind, std::optional<QString> language, LatencyPreset latency)
    {
        CoroTest::run(engine().prepare(kind, std::move(language), latency));
    }

    bool ready(ModelKind kind, LatencyPreset latency) { return CoroTest::run(engine().isReady(kind, latency)); }

    // Takes only what is already buffered. Awaiting next() on an empty stream would wait for an
    // event that never comes, so the loop asks for the pending count before each read.
    std::vector<TranscriptionEvent> drain()
    {
        std::vector<TranscriptionEvent> out;
        auto stream = engine().events();
        // The stream is passed by value so that the coroutine's own frame keeps it alive. A
        // capture would live in the lambda object instead, and a suspended coroutine does not
        // extend that object's life.
        const auto next = [](BoundedStream<TranscriptionEvent>::Ptr s) -> QCoro::Task<std::optional<TranscriptionEvent>> {
            co_return co_await s->next();
        };
        while (stream->pending() > 0)
            out.push_back(*CoroTest::run(next(stream)));
        return out;
    }

    // Turns a thrown EngineError into its kind so that it can be compared. If nothing is thrown,
    // the test is marked failed and a kind that no test here expects is returned. Other exceptions
    // pass through.
    static EngineError::Kind failureOf(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const EngineError &e) {
            return e.kind();
        }
        ADD_FAILURE() << "no EngineError";
        return EngineError::Kind::switchWhileRecording;
    }

    QTemporaryDir dir;
    std::shared_ptr<FakeSpeechToolkit> toolkit = std::make_shared<FakeSpeechToolkit>();
    std::shared_ptr<LiveModelManager> models;
    std::unique_ptr<LiveTranscriptionEngine> m_engine;
};

} // namespace

TEST_F(LiveTranscriptionEngineTest, PreparingTheLoadedEnglishVariantLoadsNothing)
{
    prepare(ModelKind::english, std::nullopt, LatencyPreset::balanced);
    // English models have no language to choose, so asking for "fr" must neither reload nor
    // retarget. The single recorded call proves it.
    prepare(ModelKind::english, u"fr"_s, LatencyPreset::balanced);
    EXPECT_EQ(toolkit->calls(), QStringList{u"english 1120"_s});
    EXPECT_TRUE(ready(ModelKind::english, LatencyPreset::balanced));
    // Ready means this very kind and latency are loaded. The same model at another latency, or
    // another kind at the same latency, is not enough.
    EXPECT_FALSE(ready(ModelKind::english, LatencyPreset::turbo));
    EXPECT_FALSE(ready(ModelKind::multilingual, LatencyPreset::balanced));
}

TEST_F(LiveTranscriptionEngineTest, MultilingualRetargetsWithinAGroupAndReloadsAcrossGroups)
{
    // French and German both belong to the latin group, so the second prepare only switches the
    // language on the existing recogniser: one object, with both languages recorded in order.
    prepare(ModelKind::multilingual, u"fr"_s, LatencyPreset::turbo);
    prepare(ModelKind::multilingual, u"de"_s, LatencyPreset::turbo);
    ASSERT_EQ(toolkit->made().size(), 1u);
    EXPECT_EQ(toolkit->made()[0]->languages(), (QStringList{u"fr"_s, u"de"_s}));
    EXPECT_TRUE(ready(ModelKind::multilingual, LatencyPreset::turbo));

    // Japanese lies in another group and needs other files, so a second recogniser is made and the
    // first is released.
    prepare(ModelKind::multilingual, u"ja"_s, LatencyPreset::turbo);
    ASSERT_EQ(toolkit->made().size(), 2u);
    EXPECT_TRUE(toolkit->made()[0]->cleanedUp());
    EXPECT_TRUE(toolkit->calls().contains(u"fetch ja 560"_s));
    EXPECT_TRUE(toolkit->calls().contains(u"load /fake/models/nemotron-multilingual/multilingual/560ms"_s));

    prepare(ModelKind::multilingual, std::nullopt, LatencyPreset::turbo); // "auto": same group as ja
    prepare(ModelKind::multilingual, u"auto"_s, LatencyPreset::turbo);
    EXPECT_EQ(toolkit->made().size(), 2u);

    // The language group is unchanged here, but the chunk length goes from 560 to 2240 ms, and
    // that alone forces a third load.
    prepare(ModelKind::multilingual, u"auto"_s, LatencyPreset::accurate);
    ASSERT_EQ(toolkit->made().size(), 3u);
    EXPECT_TRUE(toolkit->made()[1]->cleanedUp());
    EXPECT_FALSE(toolkit->made()[2]->cleanedUp());
}

TEST_F(LiveTranscriptionEngineTest, AFailedPrepareKeepsThePreviousRecogniser)
{
    prepare(ModelKind::english, std::nullopt, LatencyPreset::balanced);
    // The fake uses up one error per load, in order. The wording decides the kind: the corrupt
    // file becomes a load failure, the text about the hub a download failure.
    toolkit->englishErrors = {u"The model file is corrupt."_s, u"Couldn't download x: the model hub answered HTTP 500."_s};
    EXPECT_EQ(failureOf([&] { prepare(ModelKind::english, std::nullopt, LatencyPreset::turbo); }), EngineError::Kind::loadFailed);
    EXPECT_EQ(failureOf([&] { prepare(ModelKind::english, std::nullopt, LatencyPreset::turbo); }), EngineError::Kind::downloadFailed);
    // The old recogniser may only be released once its replacement has loaded. If it were cleaned
    // up first, a failed switch would leave the user with none.
    EXPECT_TRUE(ready(ModelKind::english, LatencyPreset::balanced));
    EXPECT_FALSE(toolkit->made()[0]->cleanedUp());
}

TEST_F(LiveTranscriptionEngineTest, MultilingualLoadFailureWipesAndRefetchesOnce)
{
    // The path is built from the temporary folder itself and not from base(), because the fake
    // toolkit's root is set to the same place just below.
    const QString folder = SpeechModelLayout::multilingualFolder(dir.path(), u"latin"_s, 1120);
    toolkit->root = dir.path();
    QDir().mkpath(folder);
    // One error makes the first load fail and lets the second pass. The fake's fetch does not
    // recreate the folder, so its absence afterwards shows that the engine wiped it.
    toolkit->loadErrors = {u"damaged"_s};
    prepare(ModelKind::multilingual, u"es"_s, LatencyPreset::balanced);
    EXPECT_FALSE(QFileInfo::exists(folder)); // wiped before the second fetch
    EXPECT_EQ(toolkit->calls(), (QStringList{u"fetch es 1120"_s, u"load "_s + folder, u"fetch es 1120"_s, u"load "_s + folder}));

    // Now the retry fails as well. The second message is the one reported, and there is no third
    // attempt: this prepare adds fetch, load, fetch, load to the four earlier calls, giving eight.
    toolkit->loadErrors = {u"damaged"_s, u"still damaged"_s};
    try {
        prepare(ModelKind::multilingual, u"es"_s, LatencyPreset::turbo);
        ADD_FAILURE() << "prepare succeeded";
    } catch (const EngineError &e) {
        EXPECT_EQ(e.localizedDescription(), u"Couldn't load the model: still damaged"_s);
    }
    EXPECT_EQ(toolkit->calls().size(), 8);
}

TEST_F(LiveTranscriptionEngineTest, MissingEnglishFilesThatCannotBeFetchedAreADownloadFailure)
{
    // Removes the files that SetUp wrote. As the hub can't be reached either, the engine must give
    // up before it asks the toolkit to load, hence the empty call list below.
    QDir(base()).removeRecursively();
    try {
        prepare(ModelKind::english, std::nullopt, LatencyPreset::balanced);
        ADD_FAILURE() << "prepare succeeded";
    } catch (const EngineError &e) {
        EXPECT_EQ(e.localizedDescription(), u"Model download failed: The Balanced model files are missing and could not be downloaded."_s);
    }
    EXPECT_TRUE(toolkit->calls().isEmpty());
}

TEST_F(LiveTranscriptionEngineTest, SessionsNeedALoadedRecogniser)
{
    EXPECT_EQ(failureOf([&] { CoroTest::run(engine().startSession()); }), EngineError::Kind::notPrepared);
    // Audio that arrives with nothing loaded is dropped without an error or an event, unlike
    // starting or finishing a session, which both throw.
    CoroTest::run(engine().feed(AudioBuffer{QList<float>(16000), 16000, 1}));
    EXPECT_TRUE(drain().empty());
    prepare(ModelKind::english, std::nullopt, LatencyPreset::balanced);
    // Unloading releases the recogniser and puts the engine back in the unprepared state, so
    // finishing now fails just as starting did before the first prepare.
    CoroTest::run(engine().unload());
    EXPECT_TRUE(toolkit->made()[0]->cleanedUp());
    EXPECT_EQ(failureOf([&] { CoroTest::run(engine().finishSession()); }), EngineError::Kind::notPrepared);
    EXPECT_FALSE(ready(ModelKind::english, LatencyPreset::balanced));
}

TEST_F(LiveTranscriptionEngineTest, MultilingualFinishReportsTheDetectedLanguageBeforeTheFinal)
{
    prepare(ModelKind::multilingual, std::nullopt, LatencyPreset::turbo);
    auto recognizer = toolkit->made()[0];
    recognizer->detected = u"es"_s;
    recognizer->finalText = u" hola "_s;
    CoroTest::run(engine().startSession());
    // 560 ms at 16 kHz is 8960 frames, and two channels double that to 17920 samples. If the
    // channels were not mixed down, this would count as two chunks and give two partials.
    CoroTest::run(engine().feed(AudioBuffer{QList<float>(2 * 8960, 0.1f), 16000, 2})); // one 560 ms chunk in stereo
    EXPECT_EQ(CoroTest::run(engine().finishSession()), u" hola "_s);
    // The order matters to listeners: the language has to be known before the final text arrives.
    // The text keeps its outer spaces, as the engine does not trim it.
    EXPECT_EQ(drain(), (std::vector{TranscriptionEvent::partial(u"partial"_s), TranscriptionEvent::languageDetected(u"es"_s),
                                    TranscriptionEvent::final(u" hola "_s)}));
    EXPECT_EQ(CoroTest::run(engine().lastDetectedLanguage()), u"es"_s);
    recognizer->detected = std::nullopt;
    // Starting a session clears the language remembered from the previous one, so an old detection
    // can't be taken for a new one.
    CoroTest::run(engine().startSession());
    EXPECT_EQ(CoroTest::run(engine().lastDetectedLanguage()), std::nullopt);

    // An empty language code is treated as no detection, so no language event is sent. Nothing was
    // fed in this session either, which leaves the final text as the only event.
    recognizer->detected = u""_s;
    CoroTest::run(engine().finishSession());
    EXPECT_EQ(drain(), std::vector{TranscriptionEvent::final(u" hola "_s)});
}

TEST_F(LiveTranscriptionEngineTest, FeedAndFinishFailuresAreReportedTheirOwnWay)
{
    prepare(ModelKind::english, std::nullopt, LatencyPreset::turbo);
    auto recognizer = toolkit->made()[0];
    recognizer->feedError = u"decoder fault"_s;
    // A failure while feeding does not throw; it comes out as an error event, so the caller's
    // audio loop goes on. Both calls carry 100 ms of audio: 1600 samples at 16 kHz and 4800 at 48
    // kHz.
    CoroTest::run(engine().feed(AudioBuffer{QList<float>(1600), 16000, 1}));
    CoroTest::run(engine().feed(AudioBuffer{QList<float>(4800), 48000, 1}));
    const std::vector<TranscriptionEvent> events = drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], TranscriptionEvent::error(u"decoder fault"_s));
    EXPECT_EQ(events[1].kind, Kind::error);

    // Finishing reports its failure by throwing, with no event. The kind stays loadFailed although
    // the text speaks of the network, so the wording does not turn it into a download failure
    // here.
    recognizer->finishError = u"network is down"_s;
    try {
        CoroTest::run(engine().finishSession());
        ADD_FAILURE() << "finish succeeded";
    } catch (const EngineError &e) {
        EXPECT_EQ(e.kind(), EngineError::Kind::loadFailed);
    }
    EXPECT_TRUE(drain().empty());
}

TEST_F(LiveTranscriptionEngineTest, OperationsRunInCallOrderPastAFailure)
{
    toolkit->englishErrors = {u"broken"_s};
    // All four operations are requested before any result is awaited, so the engine has to queue
    // them in call order. The first prepare uses up the only error, the start then finds nothing
    // loaded, and the second prepare succeeds.
    auto prepareTask = engine().prepare(ModelKind::english, std::nullopt, LatencyPreset::turbo);
    auto startTask = engine().startSession();
    auto secondPrepare = engine().prepare(ModelKind::english, std::nullopt, LatencyPreset::turbo);
    auto feedTask = engine().feed(AudioBuffer{QList<float>(8960), 16000, 1});
    EXPECT_THROW(CoroTest::run(std::move(prepareTask)), EngineError);
    EXPECT_THROW(CoroTest::run(std::move(startTask)), EngineError); // nothing loaded yet when it ran
    CoroTest::run(std::move(secondPrepare));
    CoroTest::run(std::move(feedTask));
    // The feed was requested last and so meets the recogniser from the second prepare. Its 8960
    // samples are exactly one 560 ms chunk, which gives one partial; had it run earlier, the audio
    // would have been dropped.
    EXPECT_EQ(drain(), std::vector{TranscriptionEvent::partial(u"partial"_s)});
}
