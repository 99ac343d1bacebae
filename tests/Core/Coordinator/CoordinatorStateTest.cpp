// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoordinatorFixture.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

using CoordinatorStateTest = CoordinatorFixture;

// A second coordinator is built on the fixture's env and clock, so the checks see starting values
// and not what the fixture's own object went through. The model setting is written before
// construction and must come back as the active model, while the language code still starts at
// en-US.
TEST_F(CoordinatorStateTest, AFreshCoordinatorStartsAtRest)
{
    settings->setPrimaryModel(ModelKind::multilingual);
    AppCoordinator fresh(env, clock);
    EXPECT_EQ(fresh.status(), DictationStatus::idle());
    EXPECT_EQ(fresh.partialText(), QString());
    EXPECT_EQ(fresh.activeLanguageCode(), u"en-US"_s);
    EXPECT_EQ(fresh.selectedSection(), AppSection::dictate);
    EXPECT_EQ(fresh.polishModelState(), ModelDownloadState::notDownloaded());
    EXPECT_TRUE(fresh.downloadStates().isEmpty());
    EXPECT_TRUE(fresh.permissionStatuses().isEmpty());
    // One check covers four flags, so a failure here doesn't tell which of them was set.
    EXPECT_FALSE(fresh.isHUDVisible() || fresh.isWarmingUp() || fresh.isPaused() || fresh.isMicTesting());
    EXPECT_FALSE(fresh.errorBanner().has_value());
    // The cast asks only whether an action is stored. While there is none, window requests are
    // either parked or dropped, as the parked window test shows.
    EXPECT_FALSE(bool(fresh.openWindowAction()));
    EXPECT_EQ(fresh.activeModel(), ModelKind::multilingual);
}

// Signals stand for changes, not for calls: a setter given the value it already holds must emit
// nothing.
TEST_F(CoordinatorStateTest, EqualAssignmentsStaySilent)
{
    QSignalSpy status(coordinator.get(), &AppCoordinator::statusChanged);
    QSignalSpy section(coordinator.get(), &AppCoordinator::selectedSectionChanged);
    QSignalSpy devices(coordinator.get(), &AppCoordinator::micDevicesChanged);
    coordinator->togglePause();
    coordinator->togglePause();
    // Idle to paused and paused back to idle are two real changes, hence two signals although the
    // status ends where it began.
    EXPECT_EQ(status.count(), 2);
    // dictate is already the starting section, so this assignment is the silent case; history,
    // just after, is the contrast that proves the spy works.
    coordinator->setSelectedSection(AppSection::dictate);
    EXPECT_EQ(section.count(), 0);
    coordinator->setSelectedSection(AppSection::history);
    EXPECT_EQ(section.count(), 1);
    const QList<MicDevice> list{{u"a"_s, u"A"_s, true}};
    coordinator->setMicDevices(list);
    coordinator->setMicDevices(list);
    EXPECT_EQ(devices.count(), 1);
}

TEST_F(CoordinatorStateTest, HistoryTroubleIsShownAndKeptForTheHistoryPage)
{
    // Asserted, because the test calls this callback next and an empty one can't be called.
    ASSERT_TRUE(history->problem) << "the coordinator listens to the store";
    QSignalSpy kept(coordinator.get(), &AppCoordinator::historyProblemChanged);
    history->problem(u"Quenvo couldn't save this dictation to its history (disk full)."_s);
    EXPECT_EQ(coordinator->shownBanner(), u"Quenvo couldn't save this dictation to its history (disk full)."_s);
    // Ten seconds is longer than the six an ordinary error banner lives, so a history problem that
    // went through the same timer would be gone by now.
    advance(10s);
    EXPECT_EQ(coordinator->shownBanner(), u"Quenvo couldn't save this dictation to its history (disk full)."_s)
        << "shown until dismissed";
    // The page's copy is read apart from the banner, and one signal shows that the ten seconds
    // neither cleared nor set it again.
    EXPECT_EQ(coordinator->historyProblem(), u"Quenvo couldn't save this dictation to its history (disk full)."_s);
    EXPECT_EQ(kept.count(), 1);
}

// Two separate rules are checked. A result is shown if the user asked for it or if an update is
// available; the main window opens only if the user asked. So an unasked updateAvailable gives a
// banner but no window, and an unasked failure gives neither.
TEST_F(CoordinatorStateTest, UpdateCheckResultsAreShown)
{
    using Status = UpdateCheckResult::Status;
    ASSERT_TRUE(updates->finished) << "the coordinator listens to the update service";
    QStringList opened;
    coordinator->setOpenWindowAction([&](const QString &id) { opened << id; });
    const struct {
        Status status;
        bool asked;
        bool shown;
    } cases[] = {
        {Status::updateAvailable, true, true}, {Status::upToDate, true, true},  {Status::failed, true, true},
        {Status::notConfigured, true, true},   {Status::updateAvailable, false, true},
        {Status::upToDate, false, false},      {Status::failed, false, false},
    };
    int n = 0;
    for (const auto &c : cases) {
        opened.clear();
        // Without this reset, a silent case would find the banner of the case before it and fail.
        coordinator->setErrorBanner(std::nullopt);
        // The running number makes every message different. For the silent sixth case the stored
        // message may still be an older one, but it can't equal "result 6".
        const QString message = u"result %1"_s.arg(++n);
        updates->finished(UpdateCheckResult{c.status, message, {}, {}, c.asked});
        SCOPED_TRACE(message.toStdString());
        EXPECT_EQ(coordinator->errorBanner(), c.shown ? std::optional(message) : std::nullopt);
        EXPECT_EQ(coordinator->updateCheckMessage() == message, c.shown);
        // Comparing whole lists also catches a window that is opened twice.
        EXPECT_EQ(opened, c.asked ? QStringList{u"main"_s} : QStringList()) << "a check the user asked for comes forward";
    }
}

// Each assignment must carry its own deadline. Here "first" is set at 0 s and "second" at 3 s, so
// the second has to survive 6 s and go at 9 s.
TEST_F(CoordinatorStateTest, EachBannerLivesSixSecondsFromItsOwnAssignment)
{
    QSignalSpy changed(coordinator.get(), &AppCoordinator::errorBannerChanged);
    coordinator->setErrorBanner(u"first"_s);
    advance(3s);
    coordinator->setErrorBanner(u"second"_s);
    // The clock now stands at 6 s: the first banner's time is up, and the second is 3 s old.
    advance(3s);
    EXPECT_EQ(coordinator->errorBanner(), u"second"_s) << "the first's clear does not remove the second";
    advance(3s);
    EXPECT_FALSE(coordinator->errorBanner().has_value());
    // Two assignments and the one clear at 9 s make three; the first banner's expired deadline
    // adds nothing.
    EXPECT_EQ(changed.count(), 3);

    // The same text again restarts the six seconds without a notification.
    changed.clear();
    coordinator->setErrorBanner(u"same"_s);
    advance(3s);
    coordinator->setErrorBanner(u"same"_s);
    EXPECT_EQ(changed.count(), 1);
    // Eight seconds after the first "same" and five after the second: the old deadline at 6 s must
    // have been replaced by one at 9 s.
    advance(5s);
    EXPECT_EQ(coordinator->errorBanner(), u"same"_s);
    advance(1s);
    EXPECT_FALSE(coordinator->errorBanner().has_value());

    // Closed by hand, it stays closed; the pending clear notifies nobody.
    coordinator->setErrorBanner(u"closed"_s);
    advance(2s);
    coordinator->setErrorBanner(std::nullopt);
    changed.clear();
    // Together with the 2 s before, this reaches the six seconds at which the closed banner would
    // have been cleared. The spy was emptied after the manual close, so it counts only what that
    // deadline does.
    advance(4s);
    EXPECT_EQ(changed.count(), 0);
}

// The short-lived coordinator shares the clock with the fixture, so a timer it left behind would
// still fire there and reach a destroyed object. Seven seconds goes past the banner's deadline.
TEST_F(CoordinatorStateTest, ABannerTimerDoesNotOutliveItsCoordinator)
{
    auto shortLived = std::make_unique<AppCoordinator>(env, clock);
    shortLived->setErrorBanner(u"bye"_s);
    shortLived.reset();
    advance(7s);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

// The second argument of openWindow() decides what happens while no action is set: true parks the
// request, leaving it out drops it.
TEST_F(CoordinatorStateTest, AParkedWindowRequestOpensOnceWhenAnActionArrives)
{
    QStringList opened;
    coordinator->openWindow(u"main"_s);
    coordinator->openWindow(u"onboarding"_s, true);
    // An empty action must not use up the parked request, otherwise "onboarding" would be lost
    // before anything could open it.
    coordinator->setOpenWindowAction({});
    EXPECT_TRUE(opened.isEmpty());
    coordinator->setOpenWindowAction([&](const QString &id) { opened << id; });
    // The first action already took the parked request. If it weren't forgotten then, this second
    // action would open "onboarding" again.
    coordinator->setOpenWindowAction([&](const QString &id) { opened << id; });
    EXPECT_EQ(opened, QStringList{u"onboarding"_s}) << "the unparked main request was dropped";
    coordinator->openWindow(u"main"_s);
    EXPECT_EQ(opened, (QStringList{u"onboarding"_s, u"main"_s}));
}

// Progress is read for the model chosen in the settings at that moment, and is empty when that
// model isn't downloading.
TEST_F(CoordinatorStateTest, DownloadProgressFollowsThePrimaryModel)
{
    settings->setPrimaryModel(ModelKind::english);
    models->modelState = ModelDownloadState::notDownloaded();
    EXPECT_FALSE(coordinator->selectedModelDownloadProgress().has_value());
    // With the model missing, a start turns into a download, which the fake manager leaves
    // standing at one half.
    start();
    EXPECT_EQ(coordinator->selectedModelDownloadProgress(), 0.5);
    // Only the setting changes here. The download at 0.5 belongs to the English model, so it must
    // not be reported for the multilingual one.
    settings->setPrimaryModel(ModelKind::multilingual);
    EXPECT_FALSE(coordinator->selectedModelDownloadProgress().has_value());
}

// The test shares the permission request and the audio capture with dictation, but nothing may
// reach the engine and the status has to stay idle.
TEST_F(CoordinatorStateTest, TheMicrophoneTestMetersWithoutDictating)
{
    permissions->microphone = PermissionStatus::notDetermined;
    CoroTest::run(coordinator->startMicTest());
    EXPECT_EQ(permissions->requests, 1);
    EXPECT_TRUE(coordinator->isMicTesting());
    EXPECT_EQ(coordinator->permissionStatuses().value(PermissionKind::microphone), PermissionStatus::granted);
    // Level and buffers arrive by separate ways: the meter follows the level stream, while the two
    // pushed buffers must go nowhere near the engine.
    audio->levelStream->push({0.5f, 0.25f});
    pushBuffers(0, 2);
    EXPECT_EQ(coordinator->audioLevel(), (AudioLevel{0.5f, 0.25f}));
    EXPECT_TRUE(engine->fed.isEmpty());
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());

    CoroTest::run(coordinator->stopMicTest());
    EXPECT_FALSE(coordinator->isMicTesting());
    // The level goes back to its default, or the meter would stand still at the last value after
    // the test.
    EXPECT_EQ(coordinator->audioLevel(), AudioLevel{});
    EXPECT_EQ(audio->stops, 1);
    CoroTest::run(coordinator->stopMicTest());
    EXPECT_EQ(audio->stops, 1) << "a stop without a test does nothing";
}

TEST_F(CoordinatorStateTest, TheMicrophoneTestRefusesAndReports)
{
    // The first value is the present state and the second the reply to a request. Both are needed,
    // since a denied microphone is asked for again.
    permissions->microphone = PermissionStatus::denied;
    permissions->answer = PermissionStatus::denied;
    permissions->remedyText = u"Start the sound server."_s;
    CoroTest::run(coordinator->startMicTest());
    EXPECT_FALSE(coordinator->isMicTesting());
    EXPECT_EQ(coordinator->errorBanner(), u"Microphone access denied. Start the sound server."_s);
    EXPECT_EQ(audio->starts, 0);

    permissions->microphone = PermissionStatus::granted;
    audio->startError = AudioCaptureError::noInputDevice();
    CoroTest::run(coordinator->startMicTest());
    EXPECT_FALSE(coordinator->isMicTesting());
    EXPECT_EQ(coordinator->errorBanner(), u"No microphone was found."_s);
    audio->startError.reset();

    start();
    // Only one user of the microphone at a time: the running session wins and the test is refused.
    // The session is cancelled afterwards so that the pause case starts without one.
    CoroTest::run(coordinator->startMicTest());
    EXPECT_FALSE(coordinator->isMicTesting()) << "no test while a session listens";
    CoroTest::run(coordinator->cancelDictation());
    settle();

    coordinator->togglePause();
    CoroTest::run(coordinator->startMicTest());
    EXPECT_TRUE(coordinator->isMicTesting()) << "paused is no obstacle";
    // This failure comes through the stream after a successful start, not from the start call, so
    // settle() has to run before the coordinator has taken it up.
    audio->failureStream->push(AudioCaptureError::interrupted(QString()));
    settle();
    EXPECT_FALSE(coordinator->isMicTesting());
    EXPECT_EQ(coordinator->errorBanner(),
              u"The microphone stopped unexpectedly (). Check your input device and try again."_s);
}

// The dictation doesn't take over the test's capture. It stops it and starts its own, which makes
// one stop and two starts.
TEST_F(CoordinatorStateTest, ADictationEndsARunningMicrophoneTest)
{
    CoroTest::run(coordinator->startMicTest());
    start();
    EXPECT_FALSE(coordinator->isMicTesting());
    EXPECT_EQ(audio->stops, 1);
    EXPECT_EQ(audio->starts, 2);
    EXPECT_EQ(coordinator->status(), DictationStatus::listening());
}

} // namespace

// The refusal is decided per model. English is refused while a session uses it, multilingual is
// free at the same time, and deleteModel() applies the same rule and puts the reason into its
// banner.
TEST_F(CoordinatorStateTest, AModelInUseOrDownloadingIsNotDeletedAndALoadedOneIsUnloadedFirst)
{
    settings->setPrimaryModel(ModelKind::english);
    CoroTest::run(coordinator->refreshDownloadStates());
    start();
    ASSERT_EQ(coordinator->status().kind, DictationStatus::Kind::listening);
    EXPECT_EQ(coordinator->deleteRefusal(ModelKind::english), u"The model is in use by the dictation running now."_s);
    EXPECT_EQ(coordinator->deleteRefusal(ModelKind::multilingual), std::nullopt);
    EXPECT_EQ(coordinator->deleteRefusal(ModelKind::english, true), std::nullopt) << "file transcription's own model";
    EXPECT_FALSE(CoroTest::run(coordinator->deleteModel(ModelKind::english)));
    EXPECT_EQ(banners.last(),
              u"Couldn't delete the English (fast) model: The model is in use by the dictation running now."_s);

    CoroTest::run(coordinator->cancelDictation());
    settle();
    // A cancelled session leaves its model loaded. That is the state wanted here: no longer
    // refused, but still held by the engine, so deleting has to unload it first.
    ASSERT_EQ(coordinator->loadedModel(), ModelKind::english);
    // Emptied so that an "unload" found below can only come from the deletion.
    engine->calls.clear();
    EXPECT_TRUE(CoroTest::run(coordinator->deleteModel(ModelKind::english)));
    EXPECT_TRUE(engine->calls.contains(u"unload"_s));
    EXPECT_EQ(coordinator->loadedModel(), std::nullopt);

    models->modelState = ModelDownloadState::notDownloaded();
    CoroTest::run(coordinator->downloadModel(ModelKind::multilingual)); // stays at 50 %
    EXPECT_EQ(coordinator->deleteRefusal(ModelKind::multilingual), u"The model is still downloading."_s);
    EXPECT_FALSE(CoroTest::run(coordinator->deleteModel(ModelKind::multilingual)));
}

// The announced list is taken over whole; the comparison covers names, ids, the default flag and
// the order.
TEST_F(CoordinatorStateTest, TheMicrophoneListFollowsTheAnnouncedDevices)
{
    const QList<MicDevice> plugged{{u"usb"_s, u"USB Microphone"_s, true}, {u"headset"_s, u"Headset"_s, false}};
    audio->deviceStream->push(plugged);
    settle();
    EXPECT_EQ(coordinator->micDevices(), plugged);
}
