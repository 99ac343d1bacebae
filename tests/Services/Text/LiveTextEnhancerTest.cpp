// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/LiveTextEnhancer.h"

#include "TextTestHelpers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A polisher that answers at once with a fixed reply and records its calls.
class FakePolisher final : public PolishEngine
{
public:
    QCoro::Task<bool> isAvailable() override
    {
        ++availabilityChecks;
        co_return available;
    }
    QCoro::Task<> prewarm() override
    {
        ++prewarms;
        co_return;
    }
    QCoro::Task<> unload() override
    {
        ++unloads;
        co_return;
    }
    // The text is recorded but has no influence on the answer, so each test decides in advance
    // what the enhancer will have to judge.
    QCoro::Task<std::optional<QString>> polish(QString text, PolishTone tone) override
    {
        polished.append(text);
        tones.append(tone);
        co_return reply;
    }

    bool available = true;
    // Empty by default, which stands for a polisher without an answer; the enhancer then returns
    // the text as its rules left it.
    std::optional<QString> reply;
    int availabilityChecks = 0;
    int prewarms = 0;
    int unloads = 0;
    // Holds the texts as they arrive after the rules. An empty list shows that a gate held the
    // text back, which the output alone cannot tell from a rejected answer.
    QStringList polished;
    QList<PolishTone> tones;
};

class CountingGuesser final : public LanguageGuesser
{
public:
    explicit CountingGuesser(QString answer) : answer(std::move(answer)) {}
    QString dominantLanguage(const QString &) const override
    {
        ++calls;
        return answer;
    }
    QString answer;
    // Mutable because dominantLanguage is const in the interface, yet the tests need to see
    // whether it was asked.
    mutable int calls = 0;
};

// The number makes each word unique: words(3) is "word0 word1 word2". No five-word sequence can
// then repeat by accident and trip the repetition check.
QString words(int count, const QString &word = u"word"_s)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(word + QString::number(i));
    return list.join(u' ');
}

// Leaves formatting at its default, under which the acceptance rows expect their input to reach
// the polisher unchanged.
EnhancementContext cleanupContext(const QString &language = u"en-US"_s)
{
    EnhancementContext context;
    context.language = language;
    context.polish = PolishTone::cleanup;
    return context;
}

// The third flag is number formatting and the fourth filler removal, as the loop in
// DeletingASpaceNeverGluesSentences sets them.
FormattingOptions allOn()
{
    return {true, true, true, true};
}

// An enhancer over a fake polisher and a guesser that answers `language`.
struct Fixture
{
    // The factory lambda captures this, so a Fixture must not be copied or moved: the enhancer
    // would go on using the old object.
    explicit Fixture(const QString &language = u"en"_s)
        : guesser(std::make_shared<CountingGuesser>(language))
        , enhancer([this] {
            ++polishersMade;
            return polisher;
        }, guesser)
    {
    }

    // Blocks until the coroutine has finished, so the tests can read the result and the fake's
    // records straight afterwards.
    QString enhance(const QString &text, const EnhancementContext &context)
    {
        return QCoro::waitFor(enhancer.enhance(text, context));
    }

    // Shared with the enhancer, so a test can set the reply beforehand and inspect the calls
    // later.
    std::shared_ptr<FakePolisher> polisher = std::make_shared<FakePolisher>();
    std::shared_ptr<CountingGuesser> guesser;
    int polishersMade = 0;
    // Kept last: it is built from guesser and its factory uses polisher and polishersMade, so
    // those must be constructed before it and destroyed after it.
    LiveTextEnhancer enhancer;
};

} // namespace

TEST(LiveTextEnhancerTest, RunsTheRulesInOrder)
{
    EnhancementContext context;
    context.snippets = {Snippet{QUuid::createUuid(), u"my sig"_s, u"Best, Ann"_s, true}};
    // The spoken "kubernetis" is one letter off this term, so the correction has to work on near
    // matches and not just on equal words.
    context.vocabulary = {VocabularyTerm{QUuid::createUuid(), u"Kubernetes"_s, std::nullopt, true}};
    // One sentence with something for each rule: fillers ("um", "i mean"), a number ("twenty
    // one"), a misheard term, misplaced marks, missing capitals and a snippet trigger right behind
    // a comma.
    const QString spoken = u"so um i moved twenty one pods to kubernetis .then i mean it works ,my sig"_s;

    context.formatting = allOn();
    EXPECT_EQ(LiveTextEnhancer::applyRules(spoken, context),
              u"So I moved 21 pods to Kubernetes. Then it works, Best, Ann"_s);
    // Every switch off: only snippets and vocabulary change the text.
    context.formatting = {};
    EXPECT_EQ(LiveTextEnhancer::applyRules(spoken, context),
              u"so um i moved twenty one pods to Kubernetes .then i mean it works ,Best, Ann"_s);
}

TEST(LiveTextEnhancerTest, DeletingASpaceNeverGluesSentences)
{
    // Filler removal and number formatting drop the space before the full
    // stop; the sentence break must survive as it does without them.
    const QString spoken = u"hello world .how are you"_s;
    EnhancementContext context;
    for (bool fillers : {false, true}) {
        for (bool numbers : {false, true}) {
            // The text holds neither a filler nor a number word, so all four combinations must
            // give the same result.
            context.formatting = {true, true, numbers, fillers};
            EXPECT_EQ(LiveTextEnhancer::applyRules(spoken, context), u"Hello world. How are you"_s)
                << fillers << numbers;
        }
    }
    // Now a number does stand before the misplaced full stop. Writing "twenty one" as 21 also
    // pulls the stop back, and "next" must still be seen as a new sentence and get its capital.
    context.formatting = {true, true, true, false};
    EXPECT_EQ(LiveTextEnhancer::applyRules(u"it costs twenty one .next one"_s, context), u"It costs 21. Next 1"_s);
}

TEST(LiveTextEnhancerTest, BadInputKeepsEveryCharacter)
{
    EnhancementContext context = cleanupContext();
    context.formatting = allOn();
    // The fake has no reply here, so what comes back is the work of the rules even where the gates
    // let a text through.
    Fixture fixture;
    EXPECT_EQ(fixture.enhance({}, context), QString());
    // Line breaks at the ends are not horizontal whitespace: they stay.
    EXPECT_EQ(fixture.enhance(u" \t\n "_s, context), u"\n"_s);
    // Combining accents, joined emoji, flags, Chinese and Cyrillic in one string. The first letter
    // is the only thing that may change, from n to N.
    const QString mixed = u8("na\u0308ive caf\u00e9 \U0001F600 \U0001F468\u200D\U0001F469\u200D\U0001F467 "
                             "e\u0301 \u4e2d\u6587 \u0416\u0443\u043a \U0001F1E9\U0001F1EA");
    const QString out = fixture.enhance(mixed, context);
    EXPECT_EQ(out, u8("Na\u0308ive caf\u00e9 \U0001F600 \U0001F468\u200D\U0001F469\u200D\U0001F467 "
                      "e\u0301 \u4e2d\u6587 \u0416\u0443\u043a \U0001F1E9\U0001F1EA"));
    // A lone surrogate is carried through like any other character.
    const QString broken = u"um, a "_s + QChar(0xD800) + u" b"_s;
    EXPECT_EQ(fixture.enhance(broken, context), u", A "_s + QChar(0xD800) + u" b"_s);
    // The calls above may have left records; without this the emptiness check below would not
    // speak for the long text alone.
    fixture.polisher->polished.clear();
    const QString longText = words(20000);
    // Compares lengths because the first letter is capitalised: the text changes but its size must
    // not.
    EXPECT_EQ(fixture.enhance(longText, context).size(), longText.size());
    EXPECT_TRUE(fixture.polisher->polished.isEmpty()); // 20,000 words is past the gate
}

TEST(LiveTextEnhancerTest, RulesGiveTheSameResultOnManyThreadsAtOnce)
{
    EnhancementContext context;
    context.formatting = allOn();
    context.vocabulary = {VocabularyTerm{QUuid::createUuid(), u"Kubernetes"_s, std::nullopt, true}};
    const QString spoken = u8("um na\u0308ive kubernetis , twenty one \U0001F600 ok .then i go");
    // Computed on one thread before the others start, as the reference for the 800 parallel calls.
    const QString expected = LiveTextEnhancer::applyRules(spoken, context);
    std::vector<std::thread> threads;
    std::atomic<int> mismatches = 0;
    for (int t = 0; t < 4; ++t) {
        // Captures by reference, which holds because the threads only read the shared strings and
        // context, write to nothing but the atomic counter, and are joined before these locals go
        // away.
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i)
                if (LiveTextEnhancer::applyRules(spoken, context) != expected)
                    ++mismatches;
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
}

TEST(LiveTextEnhancerTest, PolishGates)
{
    const QString english = u"please send the report to the team"_s;
    // The polished column says whether the reply replaces the text, created whether the factory
    // ran. Tone, language, script and length are judged before a polisher is made; availability
    // can be asked only of an existing one, so "unavailable" is created but not polished. The
    // length limit lies between 120 and 121 words.
    const struct { const char *name; QString text; QString language; PolishTone tone; bool available; bool polished; bool created; } cases[] = {
        {"cleanup in English", english, u"en-US"_s, PolishTone::cleanup, true, true, true},
        {"tone raw", english, u"en"_s, PolishTone::raw, true, false, false},
        {"German code", english, u"de"_s, PolishTone::cleanup, true, false, false},
        {"empty code", english, u""_s, PolishTone::cleanup, true, true, true},
        {"auto", english, u"auto"_s, PolishTone::cleanup, true, true, true},
        {"EN-gb", english, u"EN-gb"_s, PolishTone::cleanup, true, true, true},
        {"Arabic letter", english + u8(" \u0628"), u"en"_s, PolishTone::cleanup, true, false, false},
        {"120 words", words(120), u"en"_s, PolishTone::cleanup, true, true, true},
        {"121 words", words(121), u"en"_s, PolishTone::cleanup, true, false, false},
        {"unavailable", english, u"en"_s, PolishTone::cleanup, false, false, true},
    };
    for (const auto &c : cases) {
        Fixture fixture;
        fixture.polisher->available = c.available;
        // One added mark keeps the word count and the ending, so the answer passes the acceptance
        // checks and a row's outcome depends on the gates alone.
        fixture.polisher->reply = c.text + u"!"_s;
        EnhancementContext context = cleanupContext(c.language);
        context.polish = c.tone;
        const QString out = fixture.enhance(c.text, context);
        EXPECT_EQ(out, c.polished ? c.text + u"!"_s : c.text) << c.name;
        EXPECT_EQ(fixture.polishersMade, c.created ? 1 : 0) << c.name;
        if (c.polished) {
            EXPECT_EQ(fixture.polisher->tones, QList<PolishTone>{PolishTone::cleanup}) << c.name;
        }
    }
}

TEST(LiveTextEnhancerTest, LanguageGuessDecidesLongTextsOnly)
{
    // The context still says en-US; the guess about the text itself overrules that and keeps the
    // German sentence unpolished.
    Fixture german(u"de"_s);
    german.polisher->reply = u"Polished."_s;
    EXPECT_EQ(german.enhance(u"Hallo zusammen, wie geht es euch"_s, cleanupContext()), u"Hallo zusammen, wie geht es euch"_s);
    EXPECT_EQ(german.guesser->calls, 1);
    // A trimmed text of 11 characters is taken as English unasked.
    german.polisher->reply = u"Hello there"_s;
    EXPECT_EQ(german.enhance(u"  hello there \n"_s, cleanupContext()), u"Hello there"_s);
    // Still 1: the short text was polished without the guesser being asked, although it would have
    // said German.
    EXPECT_EQ(german.guesser->calls, 1);

    // A guesser without an answer does not block polish; the text counts as English.
    Fixture unknown(QString{});
    unknown.polisher->reply = u"An answer long enough."_s;
    EXPECT_EQ(unknown.enhance(u"an answer long enough"_s, cleanupContext()), u"An answer long enough."_s);
}

TEST(LiveTextEnhancerTest, AcceptanceChecks)
{
    const QString ten = words(10);
    // Has 31 words, enough for the ending check. Its last sentence has 7: "the quick" keeps 2 of
    // them and is refused, "the quick brown fox" keeps 4 and passes.
    const QString longInput = words(24) + u". the quick brown fox jumps over it."_s;
    // The ratio is words in the answer over words in the input: 5 and 16 words for 10 are
    // accepted, 4 and 17 are not. These inputs are too short for the ending check, so only the
    // ratio decides. A refused answer gives back the input, not an empty text.
    const struct { const char *name; QString input; std::optional<QString> reply; QString expected; } cases[] = {
        {"no answer", ten, std::nullopt, ten},
        {"empty answer", ten, u""_s, ten},
        {"whitespace answer", ten, u" \n\t "_s, ten},
        {"trimmed answer", ten, u"\n  "_s + words(9) + u"  \n"_s, words(9)},
        {"ratio 0.5", ten, words(5), words(5)},
        {"ratio 0.4", ten, words(4), ten},
        {"ratio 1.6", ten, words(16), words(16)},
        {"ratio 1.7", ten, words(17), ten},
        {"introduced repetition", u"a b c d e f g h i j"_s, u"a b c d e a b c d e"_s, u"a b c d e f g h i j"_s},
        {"repetition already there", u"a b c d e a b c d e"_s, u"A b c d e, a b c d e."_s, u"A b c d e, a b c d e."_s},
        {"dropped ending", longInput, words(24) + u". the quick."_s, longInput},
        {"kept ending", longInput, words(24) + u". the quick brown fox."_s, words(24) + u". the quick brown fox."_s},
    };
    for (const auto &c : cases) {
        Fixture fixture;
        fixture.polisher->reply = c.reply;
        EXPECT_EQ(fixture.enhance(c.input, cleanupContext()), c.expected) << c.name;
        // Shows that each row got past the gates, so an unchanged text is due to the acceptance
        // checks.
        EXPECT_EQ(fixture.polisher->polished, QStringList{c.input}) << c.name;
    }
}

TEST(LiveTextEnhancerTest, PolisherIsCreatedOnceAndUnloadNeverCreatesIt)
{
    Fixture fixture;
    // Nothing has been created yet, so there is nothing to unload, and the call must not build a
    // polisher just to discard it.
    QCoro::waitFor(fixture.enhancer.unloadPolish());
    EXPECT_EQ(fixture.polishersMade, 0);
    EXPECT_EQ(fixture.polisher->unloads, 0);

    fixture.polisher->available = false;
    EXPECT_FALSE(QCoro::waitFor(fixture.enhancer.isPolishAvailable()));
    // Prewarming reaches the polisher even though it has just reported itself unavailable, and it
    // reuses the one made for that question.
    QCoro::waitFor(fixture.enhancer.prewarmPolish());
    QCoro::waitFor(fixture.enhancer.unloadPolish());
    EXPECT_EQ(fixture.polishersMade, 1);
    EXPECT_EQ(fixture.polisher->prewarms, 1);
    EXPECT_EQ(fixture.polisher->unloads, 1);

    // Without a factory there is no polisher to ask: availability is false and enhance returns the
    // text instead of failing.
    LiveTextEnhancer withoutPolisher;
    EXPECT_FALSE(QCoro::waitFor(withoutPolisher.isPolishAvailable()));
    EXPECT_EQ(QCoro::waitFor(withoutPolisher.enhance(u"some text here to polish"_s, cleanupContext())),
              u"some text here to polish"_s);
}
