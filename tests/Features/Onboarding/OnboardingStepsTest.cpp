// SPDX-License-Identifier: GPL-3.0-or-later
// The language, shortcut, model and try-it steps against a coordinator over
// fakes: what each writes, shows and starts.
#include "OnboardingFixture.h"

#include "Features/Onboarding/DownloadStepModel.h"
#include "Features/Onboarding/HotkeyStepModel.h"
#include "Features/Onboarding/LanguageStepModel.h"
#include "Features/Onboarding/TryItStepModel.h"

#include <QSignalSpy>

using State = ModelDownloadState;

namespace {

// Checks the models behind four onboarding steps: language, shortcut, download and try-it. Each is
// given the fixture's coordinator, then told to appear or act, and the result is read from the
// settings, the fakes or the model's own texts. What must last belongs to the coordinator and the
// settings, not to the step: a second download model picks up a running download. Slow work waits
// on the virtual clock, so settle() lets pending coroutines run without letting that time pass,
// and advancing the clock completes a download.
class OnboardingStepsTest : public OnboardingFixture
{
};

// A computer whose model hub serves multilingual models.
SpeechModelFacts multilingualHub()
{
    SpeechModelFacts facts;
    // Default-constructed facts describe the public hub, which offers no multilingual model, so a
    // test that needs the second card passes these instead.
    facts.publicHub = false;
    facts.hubUrl = u"http://127.0.0.1:8080"_s;
    return facts;
}

} // namespace

TEST_F(OnboardingStepsTest, TheLanguageStepShowsAndWritesWhatTheStoredSettingsSay)
{
    struct Case
    {
        const char *name;
        ModelKind storedModel;
        const char *storedLanguage;
        // What the page shows as chosen after it appears; the two fields below are what the
        // settings then hold. They can differ, as showing the page doesn't always write.
        const char *selection;
        ModelKind modelAfter;
        const char *languageAfter;
    };
    // With the English model the stored language is ignored, so "auto" shows as en-US and stays
    // stored. With the multilingual model "auto" has no entry on the page, so the first choice,
    // es-ES, is taken and written. Stored en-GB moves the model to English and keeps the code,
    // while en-US is left as it was. A code the list doesn't know is shown and kept, not replaced.
    const Case cases[] = {
        {"defaults write nothing", ModelKind::english, "auto", "en-US", ModelKind::english, "auto"},
        {"multilingual auto picks Spanish", ModelKind::multilingual, "auto", "es-ES", ModelKind::multilingual, "es-ES"},
        {"multilingual French", ModelKind::multilingual, "fr-FR", "fr-FR", ModelKind::multilingual, "fr-FR"},
        {"stored British English", ModelKind::multilingual, "en-GB", "en-GB", ModelKind::english, "en-GB"},
        {"stored US English writes nothing", ModelKind::multilingual, "en-US", "en-US", ModelKind::multilingual, "en-US"},
        {"a code set elsewhere", ModelKind::multilingual, "xx-YY", "xx-YY", ModelKind::multilingual, "xx-YY"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are written for each row, because appear() may have changed either of them
        // in the row before.
        settings().setPrimaryModel(c.storedModel);
        settings().setMultilingualLanguage(QString::fromUtf8(c.storedLanguage));
        LanguageStepModel language;
        // The facts have to be in place before appear(), which decides by them whether a stored
        // multilingual choice can stand.
        language.setFacts(multilingualHub());
        language.setCoordinator(&coordinator());
        language.appear();
        EXPECT_EQ(language.selection(), QString::fromUtf8(c.selection));
        EXPECT_EQ(settings().primaryModel(), c.modelAfter);
        EXPECT_EQ(settings().multilingualLanguage(), QString::fromUtf8(c.languageAfter));
    }
}

TEST_F(OnboardingStepsTest, TheLanguageCardsAndPickerSwitchTheModelAtOnce)
{
    LanguageStepModel language;
    language.setFacts(multilingualHub());
    language.setCoordinator(&coordinator());
    language.appear();
    EXPECT_TRUE(language.englishSelected());
    EXPECT_EQ(language.summaryTitle(), u"English (fast)"_s);

    // The store still holds "auto" here, so there is no earlier language to return to and the
    // first in the list is taken.
    language.chooseAnother();
    EXPECT_EQ(settings().primaryModel(), ModelKind::multilingual);
    EXPECT_EQ(settings().multilingualLanguage(), u"es-ES"_s);
    EXPECT_EQ(language.pickerIndex(), 0);
    EXPECT_EQ(language.summarySymbol(), u"globe"_s);

    // The index is looked up by name, so the test doesn't depend on where German stands in the
    // list.
    language.pick(language.choiceNames().indexOf(u"German"_s));
    EXPECT_EQ(settings().multilingualLanguage(), u"de-DE"_s);
    // Pressing the card again must not reset the choice to the first entry.
    language.chooseAnother();
    EXPECT_EQ(language.selection(), u"de-DE"_s) << "another language stays chosen";

    // Going back to English changes the model alone.
    language.chooseEnglish();
    EXPECT_EQ(settings().primaryModel(), ModelKind::english);
    EXPECT_EQ(settings().multilingualLanguage(), u"de-DE"_s) << "kept for a later switch";
    EXPECT_EQ(language.summaryBlurb(), u"English only · lower latency · smaller download"_s);
    EXPECT_EQ(language.anotherLanguageDescription(), u"Multilingual model, 28 languages."_s);

    const QStringList codes = [] {
        QStringList out;
        for (const LanguageOption &option : LanguageStepModel::multilingualChoices())
            out << option.code;
        return out;
    }();
    EXPECT_EQ(codes.size(), 30);
    EXPECT_EQ(codes.first(), u"es-ES"_s);
    EXPECT_EQ(codes.last(), u"et-EE"_s);
    // English belongs to the other card, and "auto" would leave the page with no definite language
    // to show.
    EXPECT_FALSE(codes.contains(u"auto"_s) || codes.contains(u"en-US"_s) || codes.contains(u"en-GB"_s));
}

// The public hub publishes no multilingual model: "Another language" says
// so and can't be chosen, and a stored multilingual choice falls back to
// English, so the download step never starts a download that must fail.
TEST_F(OnboardingStepsTest, AnotherLanguageCannotBeChosenWhileItsModelIsNotPublished)
{
    settings().setPrimaryModel(ModelKind::multilingual);
    settings().setMultilingualLanguage(u"fr-FR"_s);
    LanguageStepModel language;
    language.setFacts(SpeechModelFacts{});
    language.setCoordinator(&coordinator());
    // The fallback happens here and is stored: the primary model becomes English although nobody
    // pressed a card.
    language.appear();
    EXPECT_FALSE(language.anotherLanguageAvailable());
    EXPECT_TRUE(language.englishSelected());
    EXPECT_EQ(settings().primaryModel(), ModelKind::english);
    EXPECT_TRUE(language.anotherLanguageDescription().startsWith(u"Not available yet: "_s));

    // Both ways to another language must be turned away, the card and the picker, since either
    // would switch the stored model to one that can't be downloaded.
    language.chooseAnother();
    language.pick(0);
    EXPECT_TRUE(language.englishSelected());
    EXPECT_EQ(settings().primaryModel(), ModelKind::english);
    EXPECT_EQ(settings().multilingualLanguage(), u"fr-FR"_s) << "kept for when the model exists";
}

TEST_F(OnboardingStepsTest, TheShortcutStepShowsTheFirstPresetsOwnSettings)
{
    HotkeyStepModel hotkey;
    hotkey.setCoordinator(&coordinator());
    // With no presets stored, the step shows the built-in primary one instead of an empty page.
    settings().setPresets({});
    EXPECT_EQ(hotkey.presetName(), u"Dictate"_s);
    EXPECT_EQ(hotkey.comboText(), u"Alt+Space"_s);
    EXPECT_EQ(hotkey.caps(), (QStringList{u"Alt"_s, u"Space"_s}));
    EXPECT_EQ(hotkey.glyphAccessibleName(), u"Dictation shortcut: Alt+Space"_s);
    EXPECT_EQ(hotkey.activationText(), u"Hold to talk"_s);
    EXPECT_EQ(hotkey.insertModeText(), u"Insert at cursor"_s);

    // Attached before both settings are written below, so the count of 1 covers the two together:
    // one notice for the page, not one per write.
    QSignalSpy changed(&hotkey, &HotkeyStepModel::changed);
    HotkeyPreset custom = HotkeyPreset::primaryDefault();
    custom.name = u"Notes"_s;
    custom.combo = {0x7A, KeyCombo::control | KeyCombo::shift | KeyCombo::command}; // F1
    custom.activation = HotkeyActivationMode::toggle;
    // Set to something other than the preset's own mode, so the check below can tell which of the
    // two the step reads.
    settings().setDefaultInsertMode(InsertMode::clipboard);
    settings().setPresets({custom});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(hotkey.presetName(), u"Notes"_s);
    EXPECT_EQ(hotkey.comboText(), u"Ctrl+Shift+Super+F1"_s);
    EXPECT_EQ(hotkey.activationText(), u"Toggle"_s);
    EXPECT_EQ(hotkey.insertModeText(), u"Insert at cursor"_s) << "the global default is not the preset's";
    custom.insertMode = InsertMode::clipboard;
    settings().setPresets({custom});
    EXPECT_EQ(hotkey.insertModeText(), u"Copy to clipboard"_s);
}

TEST_F(OnboardingStepsTest, TheShortcutStepWarnsWhileAnotherProgramHoldsItsCombination)
{
    HotkeyStepModel hotkey;
    hotkey.setCoordinator(&coordinator());
    EXPECT_TRUE(hotkey.takenWarning().isEmpty());
    const KeyCombo altSpace = HotkeyPreset::primaryDefault().combo;
    // The step compares what is taken with its own combination, so a list that isn't empty is no
    // reason for a warning by itself.
    hotkeys->setTaken({KeyCombo{0x7A, KeyCombo::control}}); // another preset's: not this step's business
    EXPECT_TRUE(hotkey.takenWarning().isEmpty());
    // Attached after the unrelated combination was reported, so the signal counted is for the
    // step's own.
    QSignalSpy changed(&hotkey, &HotkeyStepModel::changed);
    hotkeys->setTaken({altSpace});
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(hotkey.takenWarning().contains(u"Alt+Space"_s)) << hotkey.takenWarning().toStdString();
    hotkeys->setTaken({}); // the desktop let go
    EXPECT_TRUE(hotkey.takenWarning().isEmpty());
}

TEST_F(OnboardingStepsTest, TheModelStepDescribesEachStateOfThePrimaryModel)
{
    struct Case
    {
        std::optional<State> state;
        const char *name, *chip, *tint;
        bool filled;
    };
    // The row without a state has to come first: later rows add an entry for the English model and
    // nothing removes it. The failed row has to come last, because its message is read after the
    // loop.
    const Case cases[] = {
        {std::nullopt, "notDownloaded", "Not downloaded", "inkSecondary", false},
        {State::downloading(0.999), "downloading", "Downloading", "accent", false},
        {State::compiling(), "compiling", "Preparing", "accent", false},
        {State::ready(), "ready", "Ready", "success", true},
        {State::failed(u"disk full"_s), "failed", "Failed", "danger", false},
    };
    // The size in the detail line depends on these facts, as the installed model further down
    // shows, so they are given explicitly to get the 620 MB.
    DownloadStepModel model{SpeechModelFacts{}};
    model.setCoordinator(&coordinator());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // No entry before the first refresh; afterwards what the manager says.
        if (c.state) {
            models->states.insert(ModelKind::english, *c.state);
            // The step reads the coordinator's copy of the states, so a change in the manager
            // shows after a refresh.
            CoroTest::run(coordinator().refreshDownloadStates());
        }
        EXPECT_EQ(model.stateName(), QString::fromUtf8(c.name));
        EXPECT_EQ(model.chipText(), QString::fromUtf8(c.chip));
        EXPECT_EQ(model.chipTint(), QString::fromUtf8(c.tint));
        EXPECT_EQ(model.chipFilled(), c.filled);
    }
    EXPECT_EQ(model.failureMessage(), u"disk full"_s);
    EXPECT_EQ(model.detailLine(), u"About 620 MB · English only · lower latency · smaller download"_s);

    // The failure just recorded belongs to the English model; the step must look up the state by
    // the model now selected.
    settings().setPrimaryModel(ModelKind::multilingual);
    EXPECT_EQ(model.stateName(), u"notDownloaded"_s) << "the other kind has its own state";
    EXPECT_EQ(model.modelSymbol(), u"globe"_s);
    EXPECT_TRUE(model.detailLine().startsWith(u"About 980 MB"_s));

    // The system's English model installed: its size on disk, as the
    // Language & Model page names it.
    SpeechModelFacts installed;
    installed.systemEnglish = true;
    // Megabytes are decimal and cut to a whole number: 38,400,000 / 1,000,000 = 38.4, shown as 38.
    // Dividing by 1,048,576 would give about 36.6 and miss the expected text.
    installed.systemEnglishBytes = 38'400'000;
    DownloadStepModel measured{installed};
    measured.setCoordinator(&coordinator());
    // The primary model is still multilingual from above, and the installed size applies to the
    // English one.
    settings().setPrimaryModel(ModelKind::english);
    EXPECT_TRUE(measured.detailLine().startsWith(u"About 38 MB ·"_s)) << measured.detailLine().toStdString();
}

TEST_F(OnboardingStepsTest, ThePercentageIsTruncatedToAWholeNumber)
{
    DownloadStepModel model;
    model.setCoordinator(&coordinator());
    // Cut, not rounded: 0.999 gives 99 and 0.4567 gives 45, where rounding would give 100 and 46.
    // So 100 is shown for a fraction of 1.0, not for one just short of it.
    for (auto [fraction, percent] : {std::pair{0.0, 0}, {0.999, 99}, {1.0, 100}, {0.4567, 45}}) {
        models->states.insert(ModelKind::english, State::downloading(fraction));
        CoroTest::run(coordinator().refreshDownloadStates());
        EXPECT_EQ(model.percent(), percent);
        EXPECT_EQ(model.progressAccessibleName(), u"Downloading model, %1 percent"_s.arg(percent));
    }
}

TEST_F(OnboardingStepsTest, ShowingThePageAgainDuringADownloadNeverOffersASecondOne)
{
    DownloadStepModel model;
    model.setCoordinator(&coordinator());
    model.appear();
    settle();
    ASSERT_EQ(model.stateName(), u"notDownloaded"_s);
    // The fake reports 0.4 at once and then waits ten seconds on the virtual clock. Nothing
    // advances it yet, so the download stays at 40 percent for the checks that follow.
    model.download();
    settle();
    EXPECT_EQ(model.stateName(), u"downloading"_s);
    EXPECT_EQ(model.percent(), 40);

    // Back and forth: the page refreshes from disk, which knows nothing of
    // the running download; the progress stays and a press joins it.
    DownloadStepModel again;
    again.setCoordinator(&coordinator());
    // The manager has no entry for the model until the download ends, so a refresh that simply
    // took over its answer would wipe out the progress and offer the button again.
    again.appear();
    settle();
    EXPECT_EQ(again.stateName(), u"downloading"_s);
    again.download();
    settle();
    // Ends the wait inside the one running download. The second page sees "ready" because both
    // pages read the same coordinator.
    app.clock.advance(std::chrono::seconds(10));
    settle();
    EXPECT_EQ(models->downloads.size(), 1);
    EXPECT_EQ(again.stateName(), u"ready"_s);
}

TEST_F(OnboardingStepsTest, TheTryItPageIsReadyWithAQuietFieldUntilFocused)
{
    TryItStepModel tryIt;
    tryIt.setCoordinator(&coordinator());
    EXPECT_EQ(tryIt.statusText(), u"Ready when you are."_s);
    EXPECT_EQ(tryIt.dotTint(), u"inkTertiary"_s);
    EXPECT_EQ(tryIt.fieldBorder(false), u"hairline"_s);
    EXPECT_EQ(tryIt.fieldBorder(true), u"accent"_s);
    EXPECT_EQ(tryIt.fieldBorderWidth(true), 1.5);
    EXPECT_EQ(tryIt.fieldBorderWidth(false), 1.0);
    EXPECT_EQ(tryIt.instructionAccessibleName(), u"Hold Alt+Space and speak into the box below"_s);
    // Any text that isn't empty counts as success, without trimming, so a space and a line break
    // are enough.
    EXPECT_TRUE(tryIt.worked(u" \n"_s)) << "spaces count";
    EXPECT_FALSE(tryIt.worked({}));
}

TEST_F(OnboardingStepsTest, TheTryItPageFollowsAListeningSession)
{
    TryItStepModel tryIt;
    tryIt.setCoordinator(&coordinator());
    // The permission and the ready model are put in place before the start; the assertion below
    // stops the test if no session came of it.
    grant(PermissionKind::microphone, PermissionStatus::granted);
    models->states.insert(ModelKind::english, State::ready());
    CoroTest::run(coordinator().startDictation());
    settle();
    ASSERT_TRUE(tryIt.listening());
    EXPECT_EQ(tryIt.statusText(), u"Listening… keep speaking, then release the key."_s);
    EXPECT_EQ(tryIt.dotTint(), u"signal"_s);
    EXPECT_EQ(tryIt.fieldBorder(false), u"signal"_s) << "listening wins over the focus";
    EXPECT_EQ(tryIt.fieldBorder(true), u"signal"_s);
    // Listening also widens the border of a field without focus, which is 1.0 wide at rest.
    EXPECT_EQ(tryIt.fieldBorderWidth(false), 1.5);
    // Ends the session before the test does, and shows that the page returns to its resting text.
    CoroTest::run(coordinator().cancelDictation());
    settle();
    EXPECT_EQ(tryIt.statusText(), u"Ready when you are."_s);
}

TEST_F(OnboardingStepsTest, WhileTheTryItPageShowsQuenvosOwnFieldTakesTheDictation)
{
    {
        // The inner scope destroys the page's model while the coordinator lives on, so the last
        // check covers leaving without a call to setShown(false).
        TryItStepModel tryIt;
        tryIt.setCoordinator(&coordinator());
        EXPECT_FALSE(coordinator().ownFieldAwaitsText());
        // Being connected to the coordinator claims nothing; the claim on dictated text starts
        // when the page is shown.
        tryIt.setShown(true);
        EXPECT_TRUE(coordinator().ownFieldAwaitsText());
    }
    EXPECT_FALSE(coordinator().ownFieldAwaitsText()) << "leaving the page gives the text back to other applications";
}
