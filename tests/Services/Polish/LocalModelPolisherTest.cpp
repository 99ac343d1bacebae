// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Polish/LlamaPolishRuntime.h"
#include "Services/Polish/LocalModelPolisher.h"
#include "Services/Text/LiveTextEnhancer.h"

#include "Support/CoroTest.h"
#include "TinyModel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs LocalModelPolisher on the real llama runtime with a tiny model of random weights.
// TinyModelFile writes that model once, Fixture puts a CountingRuntime under a polisher, and the
// load count then shows when a call loaded the model, shared a load or needed none. Since the
// answers are meaningless, the tests compare them with each other or check only whether there is
// one. This text is the usual input.
const QString sentence = u"so we met on tuesday and talked about the plan for the next release of the app"_s;

/// One random-weight model for the whole suite: writing it takes a moment.
class TinyModelFile
{
public:
    // The static is built on the first call and lives until the program ends, and with it the
    // temporary folder. An empty path means that writing failed, which tests needing the model
    // check first.
    static const QString &path()
    {
        static TinyModelFile file;
        return file.m_path;
    }

private:
    TinyModelFile()
    {
        m_path = m_dir.path() + u"/tiny.gguf"_s;
        if (!TinyModel::write(m_path, QStringLiteral(QUENVO_LLAMA_VOCAB)))
            m_path.clear();
    }
    QTemporaryDir m_dir;
    QString m_path;
};

/// The real runtime, counting loads and optionally cutting replies short, so
/// that a random model's never-ending answer can end.
class CountingRuntime final : public PolishRuntime
{
public:
    // With 0 there is no token cap, and a random model then answers until the deadline.
    explicit CountingRuntime(int maxTokens = 0) : m_maxTokens(maxTokens) {}
    void load(const QString &file) override
    {
        // Counted before the real load, so that failed attempts show up as well.
        ++loads;
        m_real.load(file);
    }
    void applyAdapter(const QString &file) override { m_real.applyAdapter(file); }
    void unload() override { m_real.unload(); }
    bool isLoaded() const override { return m_real.isLoaded(); }
    std::optional<QString> respond(const QString &system, const QString &user, const Limits &limits) override
    {
        // Keeps the polisher's deadline but replaces its token cap with the one of the test.
        return m_real.respond(system, user, {limits.deadline, m_maxTokens});
    }
    // Atomic, so that the test can read it whichever thread loads the model.
    std::atomic<int> loads = 0;

private:
    LlamaPolishRuntime m_real{2};
    int m_maxTokens;
};

struct Fixture {
    // A model of nullopt stands for no model on disk. The lambda keeps its own copy, so it doesn't
    // depend on the constructor's argument.
    explicit Fixture(std::optional<QString> model, int maxTokens = 0, std::chrono::milliseconds limit = 10s)
        : runtime(std::make_shared<CountingRuntime>(maxTokens))
        , polisher(std::make_shared<LocalModelPolisher>(runtime, [model] { return model; }, QString(), limit))
    {
    }
    std::optional<QString> polish(const QString &text, PolishTone tone = PolishTone::cleanup)
    {
        return CoroTest::run(polisher->polish(text, tone), 30000);
    }
    // Must stay above the polisher: members are initialised in this order, and the polisher is
    // built from the runtime.
    std::shared_ptr<CountingRuntime> runtime;
    std::shared_ptr<LocalModelPolisher> polisher;
};

} // namespace

TEST(LocalModelPolisherTest, LoadsGeneratesAndUnloads)
{
    ASSERT_FALSE(TinyModelFile::path().isEmpty());
    Fixture f(TinyModelFile::path(), 12);
    CoroTest::run(f.polisher->prewarm(), 30000);
    EXPECT_TRUE(f.runtime->isLoaded());
    const std::optional<QString> reply = f.polish(sentence);
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->isEmpty());
    EXPECT_EQ(*reply, reply->trimmed());
    // Greedy decoding: the same text gives the same answer, also after
    // another one (nothing of an earlier reply stays in the context).
    EXPECT_EQ(f.polish(sentence), reply);
    EXPECT_TRUE(f.polish(u"and one more thing to write down"_s).has_value());
    EXPECT_EQ(f.polish(sentence), reply);
    EXPECT_EQ(f.runtime->loads, 1);

    CoroTest::run(f.polisher->unload());
    EXPECT_FALSE(f.runtime->isLoaded());
    EXPECT_TRUE(CoroTest::run(f.polisher->isAvailable()));
    // Polishing after an unload loads the model again by itself, and the fresh copy gives the same
    // answer.
    EXPECT_EQ(f.polish(sentence), reply);
    EXPECT_EQ(f.runtime->loads, 2);
}

TEST(LocalModelPolisherTest, OverlappingCallsShareOneLoad)
{
    ASSERT_FALSE(TinyModelFile::path().isEmpty());
    Fixture f(TinyModelFile::path(), 4);
    auto both = [](Fixture &fx) -> QCoro::Task<int> {
        // A QCoro task starts running when it is called, so prewarm() begins before the polish is
        // awaited. Awaiting the first right here would make the calls sequential and test nothing
        // about overlap.
        auto first = fx.polisher->polish(sentence, PolishTone::cleanup);
        auto second = fx.polisher->prewarm();
        const std::optional<QString> a = co_await std::move(first);
        co_await std::move(second);
        co_return a ? 1 : 0;
    };
    EXPECT_EQ(CoroTest::run(both(f), 30000), 1);
    EXPECT_EQ(f.runtime->loads, 1);
}

TEST(LocalModelPolisherTest, TheDeadlineStopsALongGeneration)
{
    ASSERT_FALSE(TinyModelFile::path().isEmpty());
    // A random model never chooses to stop: only the limit ends its answer.
    const auto limit = 400ms;
    Fixture f(TinyModelFile::path(), 0, limit);
    // Loads the model up front, so that the time measured below is that of generating.
    CoroTest::run(f.polisher->prewarm(), 30000);
    QElapsedTimer timer;
    timer.start();
    // The text generated before the deadline is dropped, not returned as a partial answer.
    EXPECT_EQ(f.polish(sentence), std::nullopt);
    // Giving up sooner would mean that something other than the deadline ended the answer.
    EXPECT_GE(timer.elapsed(), limit.count());
    // Without the limit the answer would run to the end of its context; a
    // loose bound keeps a busy machine from failing the test.
    EXPECT_LT(timer.elapsed(), limit.count() + 1500);
    // Running out of time doesn't mark the model as broken, unlike a failed load.
    EXPECT_TRUE(CoroTest::run(f.polisher->isAvailable()));
}

TEST(LocalModelPolisherTest, NothingToPolishLoadsNothing)
{
    Fixture f(TinyModelFile::path(), 4);
    // The raw tone asks for no polishing, and the next text is only whitespace; both return before
    // the model is needed.
    EXPECT_EQ(f.polish(sentence, PolishTone::raw), std::nullopt);
    EXPECT_EQ(f.polish(u"  \n\t "_s), std::nullopt);
    EXPECT_EQ(f.runtime->loads, 0);
}

TEST(LocalModelPolisherTest, MissingOrCorruptModelsGiveNoPolish)
{
    Fixture missing(std::nullopt);
    // Having no model file isn't a failure: the polisher stays available before and after a polish
    // that yields nothing.
    EXPECT_TRUE(CoroTest::run(missing.polisher->isAvailable()));
    EXPECT_EQ(missing.polish(sentence), std::nullopt);
    EXPECT_EQ(missing.runtime->loads, 0);
    EXPECT_TRUE(CoroTest::run(missing.polisher->isAvailable()));

    QTemporaryDir dir;
    const QString corrupt = dir.path() + u"/corrupt.gguf"_s;
    QFile file(corrupt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Begins with the GGUF magic, so it is the content after it that can't be read as a model.
    file.write("GGUF and then nothing a model would have");
    // Flushes the buffered bytes to disk before the runtime opens the file.
    file.close();
    Fixture broken(corrupt);
    EXPECT_EQ(broken.polish(sentence), std::nullopt);
    EXPECT_FALSE(CoroTest::run(broken.polisher->isAvailable()));
    EXPECT_FALSE(broken.runtime->isLoaded());
    // Failed: no further attempt until a prewarm, which tries again at once.
    EXPECT_EQ(broken.polish(sentence), std::nullopt);
    EXPECT_EQ(broken.runtime->loads, 1);
    CoroTest::run(broken.polisher->prewarm());
    EXPECT_EQ(broken.runtime->loads, 2);
    EXPECT_FALSE(CoroTest::run(broken.polisher->isAvailable()));
    // Unloading also forgets the failure, so the polisher counts as available again.
    CoroTest::run(broken.polisher->unload());
    EXPECT_TRUE(CoroTest::run(broken.polisher->isAvailable()));
}

TEST(LocalModelPolisherTest, TheEnhancerRejectsARandomAnswer)
{
    ASSERT_FALSE(TinyModelFile::path().isEmpty());
    Fixture f(TinyModelFile::path(), 12);
    LiveTextEnhancer enhancer([&f] { return f.polisher; });
    EnhancementContext context;
    context.language = u"en"_s;
    context.polish = PolishTone::cleanup;
    // What the enhancer's rules make of the sentence without a model, and so the text to fall back
    // on.
    const QString deterministic = LiveTextEnhancer::applyRules(sentence, context);
    // The model did answer; its answer is not what gets inserted.
    ASSERT_TRUE(f.polish(deterministic).has_value());
    EXPECT_EQ(CoroTest::run(enhancer.enhance(sentence, context), 30000), deterministic);
    EXPECT_EQ(f.runtime->loads, 1);
}
