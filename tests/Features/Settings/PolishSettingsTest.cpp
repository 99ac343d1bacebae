// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "Support/CoroTest.h"
#include "Support/FakeTextEnhancer.h"
#include "ScriptedPolishModels.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Runtime/VirtualClock.h"
#include "Features/Settings/PolishSettingsViewModel.h"

#include <QCoreApplication>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Drives the polish section's view model through a real coordinator over mock services, with a
// fake enhancer and a scripted polish model in the two places the tests steer. A test changes a
// setting, the model's state or the probe's answer, lets the event loop run, and then reads what
// the section would show. The view model gets its facts from two sides, the settings store
// directly and the coordinator, so both must point at the same store. Asynchronous results arrive
// only while events are processed, which is why most checks follow a settle().
void settle()
{
    // Work queued during one pass may be handled only by a later one, so a fixed number of passes
    // gives chained steps time to finish.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class PolishSection : public SettingsFixture
{
protected:
    PolishSection()
    {
        // The no-op deleter keeps the fixture's unique_ptr the sole owner; with a normal deleter
        // the store would be freed twice. In return, the store must outlive the environment, which
        // holds because base class members are destroyed last.
        const auto mocks = MockEnvironment::make(std::shared_ptr<SettingsStore>(settings.get(), [](SettingsStore *) {}));
        env = std::make_shared<AppEnvironment>(mocks->settings, mocks->engine, mocks->audio, mocks->vad, enhancer,
                                               mocks->insertion, mocks->hotkeys, mocks->history, mocks->profiles,
                                               mocks->permissions, mocks->models, polish, mocks->updates);
        coordinator = std::make_unique<AppCoordinator>(env, clock);
        section.setCoordinator(coordinator.get());
        section.setSettings(settings.get());
    }

    /// The model in `state`, as the coordinator reads it back.
    void modelIs(const ModelDownloadState &state)
    {
        // The state is set before the refresh because the coordinator reads it from there; without
        // the refresh the section could go on showing the state read before.
        polish->current = state;
        CoroTest::run(coordinator->refreshPolishModelState());
    }

    /// The page appears and the probe answers `available`.
    void probeAnswers(bool available)
    {
        // The answer has to be in place before appear(), which starts the probe; settle() then
        // lets the answer reach the section.
        enhancer->polishAvailable = available;
        section.appear();
        settle();
    }

    /// Which of the section's notes and card show, in page order.
    QString layout() const
    {
        // The order of the checks fixes the order of the words, so a test compares visibility as
        // one string, such as "english-only card privacy". The string is empty when nothing shows.
        QStringList parts;
        if (section.unsupportedNoteVisible())
            parts << u"unsupported"_s;
        if (section.englishOnlyNoteVisible())
            parts << u"english-only"_s;
        if (section.languageNoteVisible())
            parts << u"language"_s;
        if (section.cardVisible())
            parts << u"card"_s;
        if (section.behaviorNoteVisible())
            parts << u"behavior"_s;
        if (section.privacyNoteVisible())
            parts << u"privacy"_s;
        return parts.join(u' ');
    }

    // Members are destroyed from the bottom up: the section goes first, while the coordinator and
    // the store it was given as plain pointers still exist. Moving it above the coordinator would
    // break that.
    VirtualClock clock;
    std::shared_ptr<FakeTextEnhancer> enhancer = std::make_shared<FakeTextEnhancer>();
    std::shared_ptr<ScriptedPolishModels> polish = std::make_shared<ScriptedPolishModels>();
    std::shared_ptr<AppEnvironment> env;
    std::unique_ptr<AppCoordinator> coordinator;
    PolishSettingsViewModel section;
};

TEST_F(PolishSection, BeforeTheProbeAnswersTheSectionLooksAvailable)
{
    // -1 stands for a probe that has not answered, as opposed to 1 for yes; the switch is usable
    // in both cases.
    EXPECT_EQ(section.availability(), -1);
    EXPECT_TRUE(section.switchEnabled());
    EXPECT_EQ(layout(), u"english-only privacy"_s);
    settings->setPolishEnabled(true);
    EXPECT_EQ(layout(), u"english-only card privacy"_s);
    probeAnswers(true);
    EXPECT_EQ(section.availability(), 1);
    EXPECT_EQ(layout(), u"english-only card privacy"_s);
}

TEST_F(PolishSection, CardInEveryModelState)
{
    settings->setPolishEnabled(true);
    probeAnswers(true);
    // The rows below are filled by position, so the order of these fields matters: the strings
    // from chip to tooltip, then the four flags.
    struct Case {
        ModelDownloadState state;
        QString chip, symbol, tint, action, actionText, size, tooltip;
        bool progress, hint, enabled, behavior;
    };
    // Compiling shares the "downloading" action and its disabled button but has no progress bar.
    // Only the ready row shows a size on disk: 1'830'000'000 bytes read as "1.83 GB", in decimal
    // units. A fraction of 0.424 shows as 42%.
    const Case cases[] = {
        {ModelDownloadState::notDownloaded(), u"Not downloaded"_s, u"arrow.down.circle"_s, u"inkSecondary"_s,
         u"download"_s, u"Download (≈ 1 GB)"_s, u"≈ 1 GB"_s, u"Approximate download size."_s, false, true, true, false},
        {ModelDownloadState::downloading(0.424), u"Downloading 42%"_s, u"arrow.down.circle.fill"_s, u"accent"_s,
         u"downloading"_s, u"Downloading…"_s, u"≈ 1 GB"_s, u"Approximate download size."_s, true, false, false, false},
        {ModelDownloadState::compiling(), u"Preparing"_s, u"gearshape"_s, u"accent"_s, u"downloading"_s,
         u"Downloading…"_s, u"≈ 1 GB"_s, u"Approximate download size."_s, false, false, false, false},
        {ModelDownloadState::ready(), u"Ready"_s, u"checkmark.circle.fill"_s, u"success"_s, u"remove"_s, u"Remove"_s,
         u"1.83 GB"_s, u"Actual size on disk."_s, false, false, true, true},
        {ModelDownloadState::failed(u"The hub answered 503."_s), u"Failed"_s, u"exclamationmark.triangle.fill"_s,
         u"danger"_s, u"retry"_s, u"Retry"_s, u"≈ 1 GB"_s, u"Approximate download size."_s, false, false, true, false},
    };
    for (const Case &c : cases) {
        modelIs(c.state);
        // Names the state in a failure message, since the same checks run for each row.
        SCOPED_TRACE(c.chip.toStdString());
        EXPECT_EQ(section.chipText(), c.chip);
        EXPECT_EQ(section.chipSymbol(), c.symbol);
        EXPECT_EQ(section.chipTint(), c.tint);
        EXPECT_EQ(section.action(), c.action);
        EXPECT_EQ(section.actionText(), c.actionText);
        EXPECT_EQ(section.actionEnabled(), c.enabled);
        EXPECT_EQ(section.actionProminent(), c.action == u"download");
        EXPECT_EQ(section.sizeText(), c.size);
        EXPECT_EQ(section.sizeTooltip(), c.tooltip);
        EXPECT_EQ(section.progressVisible(), c.progress);
        EXPECT_EQ(section.downloadHintVisible(), c.hint);
        EXPECT_EQ(section.behaviorNoteVisible(), c.behavior);
        EXPECT_EQ(section.failureMessage(), c.state.message);
        // The probe said yes, so the extra Remove button stays hidden even for a ready or failed
        // model; it belongs to the failed load tested further down.
        EXPECT_FALSE(section.extraRemoveVisible());
    }
}

// The download's size comes from the model's listing, asked once and only
// while polish is on and the model is missing; the usual figure shows until then.
TEST_F(PolishSection, TheDownloadSizeIsTheListedOne)
{
    // Differs from the scripted size on disk, 1'830'000'000, yet both round to 1.83 GB; the "≈" is
    // what tells the listed figure from the real one.
    polish->listed = 1'831'000'000;
    probeAnswers(true);
    EXPECT_EQ(polish->listings, 0) << "polish is off: the hub is not asked";
    EXPECT_EQ(section.actionText(), u"Download (≈ 1 GB)"_s);

    settings->setPolishEnabled(true);
    settle();
    EXPECT_EQ(polish->listings, 1);
    EXPECT_EQ(section.sizeText(), u"≈ 1.83 GB"_s);
    EXPECT_EQ(section.actionText(), u"Download (≈ 1.83 GB)"_s);
    modelIs(ModelDownloadState::downloading(0.5));
    EXPECT_EQ(section.progressText(), u"50% of ≈ 1.83 GB"_s);
    // Showing the page a second time must not ask for the listing again, so the count stays at 1.
    section.appear();
    settle();
    EXPECT_EQ(polish->listings, 1);
    modelIs(ModelDownloadState::ready());
    EXPECT_EQ(section.sizeText(), u"1.83 GB"_s) << "the size on disk once it is here";
}

TEST_F(PolishSection, DownloadProgressAndRemovalThroughTheCoordinator)
{
    settings->setPolishEnabled(true);
    probeAnswers(true);
    polish->script = {ModelDownloadState::downloading(0.424)};
    // Holding keeps the download suspended after its one scripted step, so that the state halfway
    // can be checked.
    polish->hold = true;
    section.triggerAction();
    settle();
    EXPECT_DOUBLE_EQ(section.progressValue(), 0.424);
    EXPECT_EQ(section.progressText(), u"42% of ≈ 1 GB"_s);
    EXPECT_EQ(section.chipText(), u"Downloading 42%"_s);
    section.triggerAction(); // the disabled button starts nothing
    EXPECT_EQ(polish->downloads, 1);

    // Set before release(), because the resumed download reports whatever the current state is;
    // the other way round it would report 42% again.
    polish->current = ModelDownloadState::ready();
    polish->release();
    settle();
    EXPECT_EQ(section.chipText(), u"Ready"_s);
    EXPECT_EQ(section.sizeText(), u"1.83 GB"_s);
    EXPECT_GE(enhancer->prewarmCount, 1); // polish is on: the new model is loaded

    // The same call that started the download now removes the model, as the action follows the
    // model's state.
    section.triggerAction(); // Remove, at once
    settle();
    EXPECT_EQ(polish->removals, 1);
    EXPECT_EQ(section.chipText(), u"Not downloaded"_s);
    EXPECT_EQ(section.action(), u"download"_s);
}

TEST_F(PolishSection, LanguageNoteOnlyForANonEnglishLanguageWithPolishOn)
{
    probeAnswers(true);
    struct Case { ModelKind model; const char16_t *language; bool on; bool note; };
    // Each row without the note lacks one condition: the English model ignores the stored "de-DE",
    // "auto" names no language, "en-GB" is English, and the last row has polish off.
    const Case cases[] = {
        {ModelKind::english, u"de-DE", true, false}, {ModelKind::multilingual, u"auto", true, false},
        {ModelKind::multilingual, u"en-GB", true, false}, {ModelKind::multilingual, u"de-DE", true, true},
        {ModelKind::multilingual, u"de-DE", false, false},
    };
    for (const Case &c : cases) {
        settings->setPrimaryModel(c.model);
        settings->setMultilingualLanguage(QString::fromUtf16(c.language));
        settings->setPolishEnabled(c.on);
        EXPECT_EQ(section.languageNoteVisible(), c.note) << QString::fromUtf16(c.language).toStdString() << c.on;
    }
}

TEST_F(PolishSection, TurningPolishOnLoadsAReadyModelButNeverDownloads)
{
    probeAnswers(true);
    modelIs(ModelDownloadState::notDownloaded());
    section.setPolishEnabled(true);
    settle();
    EXPECT_EQ(polish->downloads, 0);
    EXPECT_EQ(enhancer->prewarmCount, 0);

    section.setPolishEnabled(false);
    // Changed without a refresh, so the single load expected below depends on the state being read
    // again after this point.
    polish->current = ModelDownloadState::ready();
    section.setPolishEnabled(true);
    settle();
    EXPECT_EQ(enhancer->prewarmCount, 1);
    // Read through a second store over the same file, which shows that the switch was saved and
    // not just held in memory.
    EXPECT_TRUE(open()->polishEnabled());

    // Turning it off keeps the model and hides the card and the model note.
    section.setPolishEnabled(false);
    settle();
    EXPECT_EQ(polish->removals, 0);
    EXPECT_EQ(layout(), u"english-only privacy"_s);
}

TEST_F(PolishSection, AfterAFailedLoadTheSwitchTurnsOffAndRetryAndRemoveStay)
{
    settings->setPolishEnabled(true);
    // Files that are ready together with a probe that says no make up a failed load, which offers
    // "reload"; without files the same answer leaves just the unsupported note.
    modelIs(ModelDownloadState::ready());
    probeAnswers(false);
    EXPECT_EQ(layout(), u"unsupported card"_s);
    EXPECT_EQ(section.action(), u"reload"_s);
    EXPECT_EQ(section.actionText(), u"Retry"_s);
    EXPECT_TRUE(section.extraRemoveVisible());

    // Retry loads the model again and asks once more.
    enhancer->polishAvailable = true;
    section.triggerAction();
    settle();
    EXPECT_EQ(enhancer->prewarmCount, 1);
    EXPECT_EQ(layout(), u"english-only card behavior privacy"_s);

    // Still broken: the switch can be turned off, but not back on.
    probeAnswers(false);
    EXPECT_TRUE(section.switchEnabled());
    section.setPolishEnabled(false);
    EXPECT_FALSE(settings->polishEnabled());
    EXPECT_FALSE(section.switchEnabled());
    // Refused while the probe's answer is no, so the stored setting stays off.
    section.setPolishEnabled(true);
    EXPECT_FALSE(settings->polishEnabled());
    EXPECT_EQ(layout(), u"unsupported card"_s); // the files can still be removed

    // Remove deletes the files and clears the failed mark: a fresh download is offered.
    enhancer->polishAvailable = true;
    section.remove();
    settle();
    EXPECT_EQ(polish->removals, 1);
    EXPECT_GE(enhancer->unloadCount, 1);
    EXPECT_EQ(section.availability(), 1);
    EXPECT_TRUE(section.switchEnabled());
    EXPECT_EQ(layout(), u"english-only privacy"_s);
}

TEST_F(PolishSection, ProbeSayingNoWithoutFilesShowsOnlyTheUnsupportedNote)
{
    // Nothing is on disk to retry or remove, so the card stays hidden, unlike after a failed load.
    modelIs(ModelDownloadState::notDownloaded());
    probeAnswers(false);
    EXPECT_EQ(layout(), u"unsupported"_s);
    EXPECT_FALSE(section.switchEnabled());
}
