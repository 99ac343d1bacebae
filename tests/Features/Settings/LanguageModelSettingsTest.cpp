// SPDX-License-Identifier: GPL-3.0-or-later
// The Language & Model page against a fake model manager: every state of a
// model row, the cards' badges, what the page says really runs, and the
// model, language, latency, idle and microphone choices.
#include "SettingsFixture.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Models/LanguageOption.h"
#include "Features/Main/CoordinatorCommands.h"
#include "Features/Settings/LanguageModelSettingsViewModel.h"
#include "Features/Settings/ModelManagerRowModel.h"
#include "Support/CoroTest.h"
#include "Support/FakeModelManager.h"
#include "Support/MockAppContext.h"

#include <QCoreApplication>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using State = ModelDownloadState;

namespace {

// Drives the row and page view models of the Language & Model page through a real coordinator
// whose models come from a fake manager. States are planted in the fake and read back by the
// coordinator, and the tests then check what the view models expose as text, flags and stored
// settings. Rows, page and coordinator share one app context per test, so a setting or state
// changed through one shows in the others. Choices that start background work need the event loop
// run before their effects, recorded as the fake's downloads, can be checked.
void settle()
{
    // Handling one event can post another, so a single round could stop halfway through a model
    // switch. The fixed count keeps the loop finite, but it does not wait for timers that are not
    // yet due.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

/// A computer without the system's English model, fetching from the public hub.
SpeechModelFacts publicHubFacts()
{
    // The values are positional: no system model, therefore zero bytes for it, then the public-hub
    // flag and the hub's address. With these facts the tests expect the multilingual model to be
    // unavailable.
    return {false, 0, true, u"https://huggingface.co"_s};
}

/// A computer with the system's English model (36 MB), fetching from a local hub.
SpeechModelFacts localHubFacts()
{
    // The size is in bytes and is shown in decimal megabytes: 36'400'000 becomes "≈ 36 MB" on the
    // English file transcription row.
    return {true, 36'400'000, false, u"http://127.0.0.1:8080"_s};
}

// Member order matters here. The fake manager is declared before the app because the app's
// environment factory reads it, and the page comes last so that it is destroyed before the
// coordinator, settings and commands it was given.
class LanguageModelPage : public ::testing::Test
{
protected:
    /// A row of `kind` in `role` over the app, on a computer with `facts`.
    std::unique_ptr<ModelManagerRowModel> row(ModelKind kind, bool batch, SpeechModelFacts facts = localHubFacts())
    {
        // The facts are fixed at construction, so comparing two computers takes two rows. Both
        // still read the same coordinator, and a state put through one row is seen by another of
        // the same kind and role.
        auto model = std::make_unique<ModelManagerRowModel>(std::move(facts));
        model->setCoordinator(&app.coordinator());
        model->setCommands(&app.commands());
        model->setKind(rawValue(kind));
        // The role is passed as a string and decides which of the two state sets the row reads.
        // The put() helper relies on it through the row's status.
        model->setRole(batch ? u"fileTranscription"_s : u"dictation"_s);
        return model;
    }

    /// The coordinator ends up holding `state` for the model of `model`, as
    /// read back from the manager.
    void put(ModelManagerRowModel &model, const State &state)
    {
        // Kind and role come from the row itself, so a caller cannot plant the state for a
        // different model than the one it then checks.
        const ModelKind kind = model.status()->kind();
        // Dictation and file transcription states are held apart, so English can be ready for one
        // and missing for the other. Each branch must pair its map with the matching refresh,
        // otherwise the coordinator would not read the planted state back.
        if (model.status()->batch()) {
            models->batchStates.insert(kind, state);
            CoroTest::run(app.coordinator().refreshBatchDownloadStates());
        } else {
            models->states.insert(kind, state);
            // Inserting into the fake alone does not go through the coordinator. The refresh is
            // run to completion here, so callers can check the row straight afterwards without
            // settle().
            CoroTest::run(app.coordinator().refreshDownloadStates());
        }
    }

    /// The buttons a row shows, in order, with "(off)" after disabled ones.
    static QString buttons(ModelManagerRowModel &model)
    {
        QStringList parts;
        // Visibility and enablement are separate: a hidden button leaves no trace, while a visible
        // but disabled one stays in the list. A running download therefore reads "download(off)",
        // and a ready dictation model "reveal repair delete".
        const auto add = [&](bool visible, const char *name, bool enabled) {
            if (visible)
                parts << QString::fromLatin1(name) + (enabled ? u""_s : u"(off)"_s);
        };
        // The order of these calls is the order in the expected strings. Download takes its
        // enabled flag from the row, not from the status like the others, because the row also
        // weighs whether the model can be had at all.
        add(model.downloadVisible(), "download", model.downloadEnabled());
        add(model.retryVisible(), "retry", model.status()->canDownload());
        add(model.revealVisible(), "reveal", model.status()->canReveal());
        add(model.repairVisible(), "repair", model.status()->canRepair());
        add(model.deleteVisible(), "delete", model.status()->canDelete());
        return parts.join(u' ');
    }

    // Tests call this themselves, so that they can choose the facts first; until then the page
    // pointer is null.
    void makePage(SpeechModelFacts facts = localHubFacts())
    {
        page = std::make_unique<LanguageModelSettingsViewModel>(std::move(facts));
        page->setCoordinator(&app.coordinator());
        page->setSettings(&app.settings());
        page->setCommands(&app.commands());
    }

    std::shared_ptr<FakeModelManager> models = std::make_shared<FakeModelManager>();
    // The factory captures the fixture and hands the app the same fake the tests hold, which is
    // how they can plant states and read the recorded downloads.
    MockAppContext app{[this](std::shared_ptr<SettingsStore> settings) {
        return MockAppContext::withModels(*MockEnvironment::make(std::move(settings)), models);
    }};
    std::unique_ptr<LanguageModelSettingsViewModel> page;
};

} // namespace

// One app serves the whole table, so states planted by earlier cases remain in the fake. The chip,
// spinner, caption, bar, buttons and spoken text are checked together because they must agree on
// one state.
TEST_F(LanguageModelPage, EachStateShowsItsChipProgressButtonsAndSpokenState)
{
    struct Case {
        ModelKind kind;
        bool batch;
        State state;
        const char *chip;    // empty: the compiling spinner instead
        const char *caption; // the progress caption; empty: no bar
        const char *buttons;
        const char *spoken;
    };
    // Percentages are cut, not rounded: 0.427 is 42.7 percent and reads 42. The two ready
    // multilingual rows differ only in role, and repair is offered for dictation alone.
    const Case cases[] = {
        {ModelKind::english, true, State::notDownloaded(), "Not downloaded", "", "download",
         "English (fast), not downloaded, approximately 450 megabytes"},
        {ModelKind::multilingual, false, State::downloading(0.5), "Downloading 50%", "50% of ≈ 980 MB",
         "download(off)", "Multilingual (28 languages), downloading, 50 percent"},
        {ModelKind::multilingual, false, State::downloading(0.427), "Downloading 42%", "42% of ≈ 980 MB",
         "download(off)", "Multilingual (28 languages), downloading, 42 percent"},
        {ModelKind::multilingual, true, State::compiling(), "", "", "download(off)",
         "Multilingual (28 languages), compiling"},
        {ModelKind::multilingual, false, State::ready(), "Ready", "", "reveal repair delete",
         "Multilingual (28 languages), ready"},
        {ModelKind::multilingual, true, State::ready(), "Ready", "", "reveal delete",
         "Multilingual (28 languages), ready"},
        {ModelKind::english, false, State::failed(u"Couldn't reach the model hub."_s), "Failed", "", "retry",
         "English (fast), failed, Couldn't reach the model hub."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spoken);
        auto model = row(c.kind, c.batch, publicHubFacts());
        // A case that is not downloaded reads the state the app starts with. It has to stand
        // before a case that plants something for the same kind and role, or it would see that
        // leftover state.
        if (c.state.kind != State::Kind::notDownloaded)
            put(*model, c.state);
        // A hidden chip is compared as an empty string, so stale text behind it does not matter.
        // The same empty entry then requires the compiling spinner in the next check.
        EXPECT_EQ(model->chipVisible() ? model->chipText() : QString(), QString::fromUtf8(c.chip));
        EXPECT_EQ(model->compilingVisible(), QString::fromUtf8(c.chip).isEmpty());
        EXPECT_EQ(model->progressCaption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(model->progressVisible(), !QString::fromUtf8(c.caption).isEmpty());
        EXPECT_EQ(buttons(*model), QString::fromLatin1(c.buttons));
        EXPECT_EQ(model->accessibleName(), QString::fromUtf8(c.spoken));
    }
}

TEST_F(LanguageModelPage, SizesAreTheDiskSizeOnceReadyElseTheDownloadSize)
{
    // The row is kept across the state change, which shows that it updates its size and tooltip
    // itself instead of fixing them when it is built.
    auto english = row(ModelKind::english, false, publicHubFacts());
    EXPECT_EQ(english->sizeText(), u"≈ 620 MB"_s);
    EXPECT_EQ(english->sizeTooltip(), u"Approximate download size."_s);
    put(*english, State::ready());
    EXPECT_EQ(english->sizeText(), u"1 kB"_s) << "the fake's 1000 bytes";
    EXPECT_EQ(english->sizeTooltip(), u"Actual size on disk."_s);

    // With the system's model the English download is a copy of its files.
    EXPECT_EQ(row(ModelKind::english, true, localHubFacts())->sizeText(), u"≈ 36 MB"_s);
    // The system's files cover English only, so the multilingual size stays an estimate of the
    // full download even on this computer.
    EXPECT_EQ(row(ModelKind::multilingual, true, localHubFacts())->sizeText(), u"≈ 600 MB"_s);
}

TEST_F(LanguageModelPage, RowsSayWhatReallyRunsAndWhatCannotBeHad)
{
    // The same English row names a different source depending on the facts: the installed package
    // where the system has the model, the hub's host where it does not.
    auto english = row(ModelKind::english, false, localHubFacts());
    EXPECT_EQ(english->modelName(), u"PocketSphinx en-US"_s);
    EXPECT_TRUE(english->sourceText().contains(u"pocketsphinx-en-us package"_s));
    EXPECT_TRUE(row(ModelKind::english, false, publicHubFacts())->sourceText().contains(u"huggingface.co"_s));

    // Availability depends on the hub as well as the kind. The multilingual model is refused with
    // the public hub's facts and offered with the local hub's, where the badge goes back to the
    // download size.
    auto multilingual = row(ModelKind::multilingual, true, publicHubFacts());
    EXPECT_FALSE(multilingual->available());
    EXPECT_TRUE(multilingual->sourceText().startsWith(u"Not available yet"_s));
    EXPECT_EQ(multilingual->badgeText(), u"Not available yet"_s);
    EXPECT_TRUE(row(ModelKind::multilingual, true, localHubFacts())->available());
    EXPECT_EQ(row(ModelKind::multilingual, false, localHubFacts())->badgeText(), u"≈ 980 MB download"_s);
}

// The rules are tried in order, and the rows with several flags set pin that order. Ready, warming
// and loaded together give "Warming", so warming beats loaded; a failed model that is still loaded
// gives "Loaded".
TEST_F(LanguageModelPage, TheCardBadgeFollowsTheFirstRuleThatMatches)
{
    struct Case {
        State state;
        bool selected, warming, loaded;
        const char *kind;
        const char *text;
        const char *tone;
    };
    // Progress shows on the card only for the selected model: downloading at 0.5 while unselected
    // gives no badge. Compiling shows "Preparing" when the model is either selected or warming. A
    // fraction of 0.999 reads 99%, so the badge does not claim completion early.
    const Case cases[] = {
        {State::notDownloaded(), true, false, false, "text", "≈ 620 MB download", "inkTertiary"},
        {State::downloading(0.5), false, false, false, "none", "", ""},
        {State::compiling(), false, false, false, "none", "", ""},
        {State::downloading(0.427), true, false, false, "pill", "Downloading 42%", "accent"},
        {State::downloading(0.999), true, false, false, "pill", "Downloading 99%", "accent"},
        {State::compiling(), true, false, false, "pill", "Preparing", "accent"},
        {State::compiling(), false, true, false, "pill", "Preparing", "accent"},
        {State::ready(), false, true, true, "pill", "Warming", "warning"},
        {State::failed(u"x"_s), false, false, true, "pill", "Loaded", "success"},
        {State::ready(), true, false, false, "none", "", ""},
        {State::failed(u"x"_s), true, false, false, "none", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The rule is a static function of its arguments, so no app state is involved. The last
        // two are the download size in megabytes and whether the model can be had.
        const auto badge = ModelManagerRowModel::badgeFor(c.state, c.selected, c.warming, c.loaded, 620, true);
        EXPECT_EQ(badge.kind, QString::fromLatin1(c.kind));
        EXPECT_EQ(badge.text, QString::fromUtf8(c.text));
        EXPECT_EQ(badge.tone, QString::fromLatin1(c.tone));
        // Pills for work in progress pulse; the "Loaded" pill, the one with the success tone,
        // stays still, and so do plain text and no badge.
        EXPECT_EQ(badge.pulsing, badge.kind == u"pill" && badge.tone != u"success");
    }
    // A model that cannot be had says so before and after a failed try.
    for (const State &state : {State::notDownloaded(), State::failed(u"x"_s)})
        EXPECT_EQ(ModelManagerRowModel::badgeFor(state, true, false, false, 620, false).text, u"Not available yet"_s);
}

TEST_F(LanguageModelPage, AModelThatCannotBeHadOffersNoDownloadAfterAFailedTry)
{
    auto multilingual = row(ModelKind::multilingual, false, publicHubFacts());
    // A failure would normally swap download for retry. Here the row must keep a disabled download
    // button instead, since trying again could not succeed.
    put(*multilingual, State::failed(u"Model download failed: not found"_s));
    EXPECT_EQ(multilingual->badgeText(), u"Not available yet"_s);
    EXPECT_FALSE(multilingual->retryVisible());
    EXPECT_TRUE(multilingual->downloadVisible());
    EXPECT_FALSE(multilingual->downloadEnabled());

    // The same failure under facts that make the model reachable gives the opposite pair of
    // buttons, so the difference comes from availability and not from the state.
    auto reachable = row(ModelKind::multilingual, false, localHubFacts());
    put(*reachable, State::failed(u"Model download failed: not found"_s));
    EXPECT_TRUE(reachable->retryVisible());
    EXPECT_FALSE(reachable->downloadVisible());
}

TEST_F(LanguageModelPage, PickingTheChosenModelDoesNothingAndTheOtherOneSwitches)
{
    makePage();
    // Makes English the stored choice first, so that the next call really picks the model already
    // chosen.
    app.settings().setPrimaryModel(ModelKind::english);
    page->selectModel(u"english"_s);
    settle();
    EXPECT_TRUE(models->downloads.isEmpty()) << "no switch, no warm-up";

    // The card is built while English is primary and is not rebuilt, so its later selected() value
    // proves that it follows the setting.
    auto card = row(ModelKind::multilingual, false);
    EXPECT_FALSE(card->selected());
    page->selectModel(u"multilingual"_s);
    settle();
    EXPECT_EQ(app.settings().primaryModel(), ModelKind::multilingual);
    EXPECT_TRUE(card->selected());
    // Exactly one entry is expected: a second would mean that the switch started the warm-up
    // twice.
    EXPECT_EQ(models->downloads, QList<ModelKind>{ModelKind::multilingual}) << "the switch warms the model";
    EXPECT_EQ(app.coordinator().activeModel(), ModelKind::multilingual);
}

TEST_F(LanguageModelPage, TheLanguageBelongsToTheMultilingualModelAndSaysWhatRecognisesIt)
{
    makePage(publicHubFacts());
    app.settings().setPrimaryModel(ModelKind::english);
    // Stores a language while the English model is primary, to show that the page disables the
    // choice without clearing or hiding it.
    app.settings().setMultilingualLanguage(u"de-DE"_s);
    EXPECT_FALSE(page->languageEnabled());
    EXPECT_EQ(page->languageHelp(), u"English-only model"_s);
    EXPECT_EQ(page->languageHint(), u"Switch to the multilingual model to change the language"_s);
    EXPECT_EQ(page->languageNames().at(page->languageIndex()), LanguageOption::displayNameFor(u"de-DE"_s))
        << "the stored language stays shown";
    EXPECT_EQ(page->languageNote(), u""_s);

    app.settings().setPrimaryModel(ModelKind::multilingual);
    EXPECT_TRUE(page->languageEnabled());
    EXPECT_TRUE(page->languageNote().contains(u"Latin-script"_s));
    EXPECT_TRUE(page->languageNote().contains(u"isn't published yet"_s));
    // Index 0 is automatic detection, stored as "auto". An index past the end, such as 999 below,
    // must leave the stored code as it was.
    page->chooseLanguage(0);
    EXPECT_EQ(app.settings().multilingualLanguage(), u"auto"_s);
    EXPECT_TRUE(page->languageNote().contains(u"can't tell languages apart"_s));
    page->chooseLanguage(999);
    EXPECT_EQ(app.settings().multilingualLanguage(), u"auto"_s);
    EXPECT_TRUE(models->downloads.isEmpty()) << "a language choice starts nothing";
}

TEST_F(LanguageModelPage, OnlyANewLatencyIsStoredAndPreparesTheModelAgain)
{
    makePage();
    EXPECT_EQ(page->latencyIndex(), 1);
    EXPECT_EQ(page->latencyChip(), u"1120 ms chunk"_s);
    // The slider moves in fractions. Position 1.3 lands on step 1, which is already stored, so
    // dragging within a step must not prepare the model again.
    page->moveLatency(1.3);
    settle();
    EXPECT_TRUE(models->downloads.isEmpty());

    // Step 2 differs from the stored step 1, so the preset is saved and one warm-up follows for
    // the active model, English.
    page->moveLatency(2);
    settle();
    EXPECT_EQ(app.settings().defaultLatency(), LatencyPreset::accurate);
    EXPECT_EQ(page->latencyChip(), u"2240 ms chunk"_s);
    EXPECT_EQ(page->latencyName(), u"Accurate"_s);
    EXPECT_EQ(models->downloads, QList<ModelKind>{ModelKind::english}) << "the warm-up fetched the new variant";
}

TEST_F(LanguageModelPage, TheIdleTimeoutStaysWithinItsRange)
{
    makePage();
    // The range is 1 to 120 minutes: 0 is raised to 1, 45 is kept and 500 is lowered to 120. The
    // last pair leaves 120 stored, which the text check after the loop relies on.
    for (const auto &[asked, stored] : {std::pair{0, 1}, std::pair{45, 45}, std::pair{500, 120}}) {
        page->setIdleMinutes(asked);
        EXPECT_EQ(app.settings().idleUnloadMinutes(), stored);
    }
    EXPECT_EQ(page->idleMinutesText(), u"120 min"_s);
}

TEST_F(LanguageModelPage, AMicrophonePluggedInShowsAtOnce)
{
    makePage();
    // Counted from before the first device list. At least two signals are required, one for each
    // list, while extra ones are tolerated.
    QSignalSpy changed(page.get(), &LanguageModelSettingsViewModel::changed);
    app.coordinator().setMicDevices({{u"builtin"_s, u"Built-in"_s, true}});
    app.coordinator().setMicDevices({{u"builtin"_s, u"Built-in"_s, true}, {u"usb"_s, u"USB Mic"_s, false}});
    EXPECT_GE(changed.count(), 2);
    EXPECT_EQ(page->micNames(), (QStringList{u"System default"_s, u"Built-in (default)"_s, u"USB Mic"_s}));
    // The system default takes index 0, so devices start at 1 and index 2 is the USB microphone.
    // The setting keeps the device's identifier rather than its position.
    page->chooseMic(2);
    EXPECT_EQ(app.settings().preferredMicID(), u"usb"_s);
    EXPECT_EQ(page->micIndex(), 2);
}
