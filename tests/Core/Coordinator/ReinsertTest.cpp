// SPDX-License-Identifier: GPL-3.0-or-later
// Re-inserting a History entry: the text goes to the application the user
// last worked in, never into Quenvo's own window. The one exception for a
// dictation: Quenvo's own practice field while it waits for text.
#include "CoordinatorFixture.h"

#include "Core/Lifecycle/DesktopEvents.h"

using namespace std::chrono_literals;

namespace {

class FakeDesktopEvents : public DesktopEvents
{
public:
    std::optional<QString> ownAppIdentifier() const override { return u"quenvo"_s; }
    void watchActivations(std::function<void(const FrontmostApp &)> handler) override { activated = handler; }
    void watchOwnActivation(std::function<void()>) override {}
    void activateSelf() override {}
    std::function<void(const FrontmostApp &)> activated;
};

class ReinsertTest : public CoordinatorFixture
{
protected:
    /// Starts the coordinator so that it follows activations, then reports
    /// that the user worked in the editor before coming to Quenvo.
    void rememberEditor()
    {
        coordinator->setLifecyclePlatform(nullptr, nullptr, events);
        CoroTest::run(coordinator->bootstrap());
        ASSERT_TRUE(events->activated);
        events->activated({u"org.example.Editor"_s, u"Editor"_s});
        insertion->front = {u"quenvo"_s, u"Quenvo"_s};
    }

    InsertionOutcome reinsert(const QString &text)
    {
        std::optional<InsertionOutcome> outcome;
        Tasks::detach([](AppCoordinator *c, QString t, std::optional<InsertionOutcome> *out) -> QCoro::Task<> {
            auto delivery = c->reinsert(t);
            *out = co_await delivery;
        }(coordinator.get(), text, &outcome), u"test"_s);
        for (int i = 0; i < 20 && !outcome; ++i)
            advance(50ms);
        return outcome.value_or(InsertionOutcome::failed(u"did not finish"_s));
    }

    std::shared_ptr<FakeDesktopEvents> events = std::make_shared<FakeDesktopEvents>();
};

} // namespace

TEST_F(ReinsertTest, TheLastOtherApplicationComesToTheFrontBeforeThePaste)
{
    rememberEditor();
    desktop->onActivate = [&](const QString &id) { insertion->front = {id, u"Editor"_s}; };
    EXPECT_EQ(reinsert(u"again"_s), InsertionOutcome::pastedViaClipboard());
    EXPECT_EQ(desktop->activated, QStringList{u"org.example.Editor"_s});
    EXPECT_EQ(insertion->inserted.last(), u"again"_s);
    EXPECT_EQ(insertion->modes.last(), InsertMode::directInsert);
}

TEST_F(ReinsertTest, AnApplicationAlreadyInFrontIsPastedIntoAtOnce)
{
    insertion->front = {u"org.example.Editor"_s, u"Editor"_s};
    EXPECT_EQ(reinsert(u"again"_s), InsertionOutcome::pastedViaClipboard());
    EXPECT_TRUE(desktop->activated.isEmpty());
    EXPECT_EQ(insertion->modes.last(), InsertMode::directInsert);
}

TEST_F(ReinsertTest, WithoutAnotherApplicationInFrontTheTextIsOnlyCopied)
{
    struct Case
    {
        const char *name;
        bool known;    // another application was used before Quenvo
        bool comesUp;  // it reaches the front when activated
    };
    for (const Case &c : {Case{"none known", false, false}, Case{"never comes up", true, false}}) {
        SCOPED_TRACE(c.name);
        insertion->front = {u"quenvo"_s, u"Quenvo"_s};
        if (c.known)
            rememberEditor();
        insertion->outcome = InsertionOutcome::copiedToClipboard();
        EXPECT_EQ(reinsert(u"again"_s), InsertionOutcome::copiedToClipboard());
        EXPECT_EQ(insertion->modes.last(), InsertMode::clipboard) << "never pasted into Quenvo itself";
    }
}

TEST_F(ReinsertTest, ADictationStartedInQuenvoWhileItsPracticeFieldWaitsLandsThere)
{
    rememberEditor();
    desktop->onActivate = [&](const QString &id) { insertion->front = {id, u"Editor"_s}; };
    coordinator->setOwnFieldAwaitsText(true);
    start();
    launch(coordinator->stopDictation());
    advance(1s);
    EXPECT_TRUE(desktop->activated.isEmpty()) << "the editor stays in the background";
    EXPECT_EQ(insertion->inserted.size(), 1);
    EXPECT_EQ(insertion->modes.last(), InsertMode::directInsert);

    // Once the field is gone, Quenvo in front sends the text back to the editor.
    coordinator->setOwnFieldAwaitsText(false);
    insertion->front = {u"quenvo"_s, u"Quenvo"_s};
    start();
    launch(coordinator->stopDictation());
    advance(1s);
    EXPECT_EQ(desktop->activated, QStringList{u"org.example.Editor"_s});
    EXPECT_EQ(insertion->inserted.size(), 2);
}
