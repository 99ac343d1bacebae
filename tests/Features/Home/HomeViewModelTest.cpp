// SPDX-License-Identifier: GPL-3.0-or-later
#include "HomeFixture.h"

#include "Features/Home/HomeViewModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

// Drives HomeViewModel over the fixture's coordinator and fakes, then checks its figures, its list
// of recent dictations and its checklist. A test seeds history entries, settings or permissions
// first and calls makeViewModel() after, because handing over the coordinator already starts the
// first history read. Later changes go in through the coordinator, the settings or a fake, and
// settle() lets asynchronous work finish before its result is checked. Reads can also be held back
// in the history fake and released one by one, which makes their order of completion part of a
// test. The two static helpers turn model rows into plain values that can be compared.
class HomeViewModelTest : public HomeFixture
{
protected:
    /// A view model over the coordinator, as the page makes it.
    std::unique_ptr<HomeViewModel> makeViewModel()
    {
        auto vm = std::make_unique<HomeViewModel>();
        // This starts the first history read, so settle() has to follow it. The returned view
        // model has loaded its data, unless the test set holdReads beforehand.
        vm->setCoordinator(coordinator.get());
        settle();
        return vm;
    }

    // The role is a plain int so that Qt's own roles and the enums of both models can be passed
    // alike.
    static QVariant role(QAbstractItemModel *model, int row, int role)
    {
        return model->data(model->index(row, 0), role);
    }
    /// Done flag and trailing control of each checklist row.
    static QList<std::pair<bool, int>> rows(GetStartedModel *checklist)
    {
        // Trailing is kept as an int, and the pairs follow row order, so comparing the whole list
        // also checks how many rows there are.
        QList<std::pair<bool, int>> out;
        for (int row = 0; row < checklist->rowCount(); ++row)
            out.append({role(checklist, row, GetStartedModel::DoneRole).toBool(),
                        role(checklist, row, GetStartedModel::TrailingRole).toInt()});
        return out;
    }
};

using Trailing = GetStartedModel::Trailing;

} // namespace

TEST_F(HomeViewModelTest, AFreshInstallShowsZerosAndNoRecentDictations)
{
    const auto vm = makeViewModel();
    // Exactly one read: taking the coordinator must not load the history twice, even when the
    // store is empty.
    EXPECT_EQ(history->readCount, 1);
    EXPECT_EQ(vm->wordsText(), u"0"_s);
    EXPECT_EQ(vm->sessionsText(), u"0"_s);
    // With no sessions there is no speed to work out, so a dash stands here while the counts and
    // the time saved show zero.
    EXPECT_EQ(vm->wpmText(), u"—"_s);
    EXPECT_EQ(vm->timeSavedText(), u"0s"_s);
    EXPECT_FALSE(vm->hasRecent());
    EXPECT_EQ(vm->recentModel()->rowCount(), 0);
}

TEST_F(HomeViewModelTest, TheHistoryIsReadOnArrivalAndAtEveryStatusChange)
{
    // The number given to entry() is the age in minutes. The text has three words, which the first
    // check below relies on.
    history->entries = {entry(u"first words here"_s, 10)};
    const auto vm = makeViewModel();
    EXPECT_EQ(vm->wordsText(), u"3"_s);
    EXPECT_TRUE(vm->hasRecent());

    // A dictation: listening, then back to idle once recorded.
    makeReadyToDictate();
    engine->finalText = u"and two more"_s;
    // Connected after the first load, so it counts only the reloads that the dictation causes.
    QSignalSpy reloads(vm.get(), &HomeViewModel::reloaded);
    CoroTest::run(coordinator->startDictation());
    // The start has to settle before the stop is requested, so that listening is a status change
    // of its own.
    settle();
    CoroTest::run(coordinator->stopDictation());
    settle();
    // At least two, for listening and for the return to idle; statuses in between may add more, so
    // an exact count would be brittle.
    EXPECT_GE(reloads.count(), 2);
    EXPECT_EQ(vm->sessionsText(), u"2"_s);
    // Three words from the seeded entry plus three from "and two more" make six.
    EXPECT_EQ(vm->wordsText(), u"6"_s);
    // The new dictation takes row 0, ahead of the seeded one.
    EXPECT_EQ(role(vm->recentModel(), 0, Qt::DisplayRole).toString(), u"and two more"_s);
}

TEST_F(HomeViewModelTest, WithHistoryOffTheStoreIsNotAskedAndNothingShows)
{
    history->entries = {entry(u"kept from before"_s, 5)};
    // Switched off before the view model exists, so that even its first load has to skip the
    // store.
    settings->setHistoryEnabled(false);
    const auto vm = makeViewModel();
    EXPECT_EQ(history->readCount, 0);
    EXPECT_EQ(vm->sessionsText(), u"0"_s);
    EXPECT_FALSE(vm->hasRecent());
    // The step stays open although the store holds an entry: it goes by what was loaded, not by
    // what is stored.
    EXPECT_FALSE(vm->checklist()->isDone(GetStartedModel::FirstDictation));
    EXPECT_EQ(history->entries.size(), 1); // a reload never changes the store
}

TEST_F(HomeViewModelTest, AnOvertakenReadNeverOverwritesANewerOne)
{
    // Held reads queue up in the order they began, so index 0 is the read made on arrival and
    // index 1 the explicit reload.
    history->holdReads = true;
    const auto vm = makeViewModel();          // read 1
    vm->reload();                             // read 2
    ASSERT_EQ(history->heldReads(), 2);

    // Filled in after both reads began. A held read answers with the entries present at its
    // release, so the newer one delivers these two.
    history->entries = {entry(u"newest state"_s, 1), entry(u"older"_s, 2)};
    history->releaseRead(1); // the newer read ends first
    settle();
    EXPECT_EQ(vm->sessionsText(), u"2"_s);

    // Emptied so that the older read answers with nothing. If that answer were applied, the
    // sessions would fall from 2 to 0 and the checks below would fail.
    history->entries.clear();
    history->releaseRead(0); // the older one ends late, with what it saw
    settle();
    EXPECT_EQ(vm->sessionsText(), u"2"_s);
    EXPECT_EQ(vm->recentModel()->rowCount(), 2);
}

TEST_F(HomeViewModelTest, AReadEndingAfterThePageIsGoneWritesNowhere)
{
    history->holdReads = true;
    history->entries = {entry(u"late"_s, 1)};
    auto vm = makeViewModel();
    ASSERT_EQ(history->heldReads(), 1);
    // The view model goes while its read is still pending. The read must then finish without
    // touching it, so what this test guards against is a crash rather than a wrong value.
    vm.reset();
    history->releaseRead();
    settle();
    EXPECT_EQ(history->heldReads(), 0);
}

TEST_F(HomeViewModelTest, TheCallOutShowsUntilMicrophoneAndAccessibilityAreGrantedNamingWhatIsMissing)
{
    using enum PermissionStatus;
    const auto vm = makeViewModel();
    EXPECT_FALSE(vm->permissionsReady()); // not read yet: an empty map

    const QString both = u"Quenvo needs Microphone and Accessibility access. Audio stays on this computer."_s;
    const QString accessibilityOnly = u"Quenvo needs Accessibility access to type into other apps."_s;
    const QString microphoneOnly = u"Quenvo needs Microphone access. Audio stays on this computer."_s;
    // Denied, not determined and restricted all count as missing. The sentence about audio appears
    // only when the microphone is among the missing permissions.
    const struct
    {
        PermissionStatus microphone, accessibility;
        bool ready;
        QString message;
    } cases[] = {
        {granted, denied, false, accessibilityOnly},  {granted, notDetermined, false, accessibilityOnly},
        {granted, restricted, false, accessibilityOnly}, {denied, granted, false, microphoneOnly},
        {notDetermined, notDetermined, false, both},  {granted, granted, true, u""_s},
    };
    // One view model runs through all the rows, so each row also checks the change from the row
    // before it.
    for (const auto &c : cases) {
        setPermissions(c.microphone, c.accessibility); // input monitoring is always denied here
        EXPECT_EQ(vm->permissionsReady(), c.ready) << int(c.microphone) << " " << int(c.accessibility);
        EXPECT_EQ(vm->permissionsMessage(), c.message) << int(c.microphone) << " " << int(c.accessibility);
    }

    // The last row left both permissions granted, so the single signal counted below is the step
    // from ready to not ready.
    QSignalSpy changes(vm.get(), &HomeViewModel::permissionsReadyChanged);
    // The fake changes first and the coordinator reads it afterwards; in the other order the
    // refresh would still find the permission granted.
    permissions->changeTo(PermissionKind::accessibility, denied);
    coordinator->refreshPermissions();
    EXPECT_FALSE(vm->permissionsReady());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(HomeViewModelTest, AFreshInstallsChecklistOffersEverySetUp)
{
    const auto vm = makeViewModel();
    // The tester checks the model's structure now and at each later model signal, and Fatal mode
    // aborts the run on the first broken rule.
    QAbstractItemModelTester tester(vm->checklist(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The rows are microphone, accessibility, model and first dictation. The last has nothing to
    // set up, so it carries a hint instead of a button.
    EXPECT_EQ(rows(vm->checklist()), (QList<std::pair<bool, int>>{{false, Trailing::SetUpButton},
                                                                  {false, Trailing::SetUpButton},
                                                                  {false, Trailing::SetUpButton},
                                                                  {false, Trailing::ShortcutHint}}));
    EXPECT_EQ(role(vm->checklist(), 2, GetStartedModel::DetailRole).toString(),
              u"English (fast) runs locally on this processor."_s);
    EXPECT_EQ(role(vm->checklist(), 0, GetStartedModel::TitleRole).toString(), u"Allow the microphone"_s);
}

TEST_F(HomeViewModelTest, TheModelStepIsDoneOnlyWhenThePrimaryModelIsReady)
{
    const auto vm = makeViewModel();
    QAbstractItemModelTester tester(vm->checklist(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(vm->checklist(), &QAbstractItemModel::dataChanged);
    // Started, almost finished and failed are all not done: the step keeps its button until the
    // state is ready.
    for (const auto &state : {ModelDownloadState::downloading(0.4), ModelDownloadState::compiling(),
                              ModelDownloadState::failed(u"no room"_s)}) {
        setModelState(ModelKind::english, state);
        // The cast to int makes the pair the same type as the elements of rows().
        EXPECT_EQ(rows(vm->checklist())[2], std::make_pair(false, int(Trailing::SetUpButton)));
    }
    setModelState(ModelKind::english, ModelDownloadState::ready());
    EXPECT_EQ(rows(vm->checklist())[2], std::make_pair(true, int(Trailing::DoneChip)));
    ASSERT_FALSE(changed.isEmpty());
    // Only the latest signal is looked at, and it must name the model row, or the view would
    // repaint the wrong step.
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>().row(), 2);

    // Another primary model, not downloaded: open again, while the detail
    // still names the model in use.
    settings->setPrimaryModel(ModelKind::multilingual);
    // Done follows the primary model in the settings, while the detail follows the model the
    // coordinator still uses, so the two can differ for a while.
    EXPECT_FALSE(vm->checklist()->isDone(GetStartedModel::Model));
    EXPECT_TRUE(role(vm->checklist(), 2, GetStartedModel::DetailRole).toString().startsWith(u"English (fast)"_s));
}

TEST_F(HomeViewModelTest, AStoredDictationCompletesTheLastStepEvenWithoutPermissions)
{
    history->entries = {entry(u"hello"_s, 1)};
    const auto vm = makeViewModel();
    // Steps are judged independently: the last one can be done while the three before it are open.
    EXPECT_EQ(rows(vm->checklist()), (QList<std::pair<bool, int>>{{false, Trailing::SetUpButton},
                                                                  {false, Trailing::SetUpButton},
                                                                  {false, Trailing::SetUpButton},
                                                                  {true, Trailing::DoneChip}}));
}

TEST_F(HomeViewModelTest, SetUpRunsEachStepsAction)
{
    const auto vm = makeViewModel();
    // A refused request must leave the step open, and the same button must be able to ask again
    // afterwards.
    permissions->requestAnswer = PermissionStatus::denied;
    vm->setUp(GetStartedModel::Microphone);
    settle();
    // Comparing the whole list also proves that one click makes one request.
    EXPECT_EQ(permissions->requested, QList{PermissionKind::microphone});
    EXPECT_FALSE(vm->checklist()->isDone(GetStartedModel::Microphone));

    permissions->requestAnswer = PermissionStatus::granted;
    vm->setUp(GetStartedModel::Microphone);
    settle();
    EXPECT_TRUE(vm->checklist()->isDone(GetStartedModel::Microphone));

    vm->setUp(GetStartedModel::Accessibility);
    // Accessibility is opened rather than requested, and it happens within the call, so no
    // settle() is needed.
    EXPECT_EQ(permissions->opened, QList{PermissionKind::accessibility});

    // The primary model is changed first to show that the download takes its kind from the
    // settings and not from the model in use.
    settings->setPrimaryModel(ModelKind::multilingual);
    vm->setUp(GetStartedModel::Model);
    settle();
    EXPECT_EQ(models->downloads, QList{ModelKind::multilingual});

    vm->setUp(GetStartedModel::FirstDictation); // nothing to run
    EXPECT_EQ(models->downloads.size(), 1);
}

TEST_F(HomeViewModelTest, RecentShowsTheThreeNewestOfTen)
{
    // Entries are an hour apart, newest first. Entry 2 is 120 minutes old, which takes the 3:30 of
    // entry 0 back to the 1:30 checked at the end.
    for (int i = 0; i < 10; ++i)
        history->entries.append(entry(u"dictation %1"_s.arg(i), 60 * i, i == 1 ? ModelKind::multilingual
                                                                                : ModelKind::english));
    // The text has two words, but the stored count is forced to 1. This covers the singular and
    // shows that the label uses the stored count instead of counting the text.
    history->entries[0].wordCount = 1;
    const auto vm = makeViewModel();
    RecentDictationsModel *recent = vm->recentModel();
    QAbstractItemModelTester tester(recent, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(recent->rowCount(), 3);
    // The limit of three applies to the list only; the figures still cover all ten entries.
    EXPECT_EQ(vm->sessionsText(), u"10"_s);
    const QStringList texts{role(recent, 0, RecentDictationsModel::TextRole).toString(),
                            role(recent, 1, RecentDictationsModel::TextRole).toString(),
                            role(recent, 2, RecentDictationsModel::TextRole).toString()};
    EXPECT_EQ(texts, (QStringList{u"dictation 0"_s, u"dictation 1"_s, u"dictation 2"_s}));
    EXPECT_EQ(role(recent, 0, RecentDictationsModel::WordsRole).toString(), u"1 word"_s);
    EXPECT_EQ(role(recent, 1, RecentDictationsModel::WordsRole).toString(), u"2 words"_s);
    EXPECT_EQ(role(recent, 0, RecentDictationsModel::ModelRole).toString(), u"English"_s);
    EXPECT_EQ(role(recent, 1, RecentDictationsModel::ModelRole).toString(), u"Multilingual"_s);
    // Only the time of day, even for an earlier day (TZ is UTC in the tests).
    EXPECT_EQ(role(recent, 0, RecentDictationsModel::TimeRole).toString().left(4), u"3:30"_s);
    // Taking the first four characters leaves out whatever follows the minutes.
    EXPECT_EQ(role(recent, 2, RecentDictationsModel::TimeRole).toString().left(4), u"1:30"_s);
}

TEST_F(HomeViewModelTest, SeeAllSelectsHistoryAndBringsTheMainWindowForward)
{
    QStringList opened;
    int sectionChanges = 0;
    QObject::connect(coordinator.get(), &AppCoordinator::selectedSectionChanged, [&] { ++sectionChanges; });
    coordinator->setOpenWindowAction([&](const QString &id) { opened << id; });
    const auto vm = makeViewModel();
    vm->seeAll();
    vm->seeAll(); // already there: not selected again, still brought forward
    EXPECT_EQ(coordinator->selectedSection(), AppSection::history);
    // The second call finds the section already selected, so no change is signalled, yet the
    // window action runs both times.
    EXPECT_EQ(sectionChanges, 1);
    EXPECT_EQ(opened, (QStringList{u"main"_s, u"main"_s}));

    vm->openSetup();
    EXPECT_EQ(opened.last(), u"onboarding"_s);
}

TEST_F(HomeViewModelTest, OpenSetupWithoutAWindowActionDoesNothing)
{
    const auto vm = makeViewModel();
    vm->openSetup();
    // With no window action set, the call must neither crash nor report an error to the user.
    EXPECT_FALSE(coordinator->errorBanner().has_value());
}
