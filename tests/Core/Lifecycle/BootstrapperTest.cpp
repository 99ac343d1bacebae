// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the order of its steps, permissions and shortcut installation,
// the cancel combination, onboarding and the window requests.
#include "LifecycleFixture.h"

#include "Core/Lifecycle/Bootstrapper.h"
#include "Core/Lifecycle/ModelDownloadController.h"
#include "Core/Lifecycle/WarmupController.h"
#include "Core/Settings/SettingsStore.h"
#include "Support/CoroTest.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using State = ModelDownloadState;

// Runs Bootstrapper on the fakes and virtual clock of LifecycleWorld, then reads the host's trail
// and the fakes' counters to check what start-up did. The download and warm-up controllers share
// the world's environment and host with the Bootstrapper, so a download begun by the warm-up lands
// in the same trail as the start-up steps. Where nothing holds bootstrap() up it is run to its end
// with CoroTest::run; where a gated download blocks it, startTask() starts it and advance() moves
// it on. Work that was queued or came from another thread shows only after settle().
class BootstrapperTest : public ::testing::Test
{
protected:
    // A positive retention gives the purge step something to do by default; a test that wants no
    // purge sets 0 itself.
    void SetUp() override { world.settings->setHistoryRetentionDays(30); }

    /// True when `steps` appear in the trail in this order (others between).
    ::testing::AssertionResult inOrder(const QStringList &steps) const
    {
        // The search resumes one past each hit, so a step that occurs only earlier fails, and a
        // step named twice needs two entries. In the trail a, b, a the steps b, a match at 1 and
        // 2, while b, b fails.
        qsizetype from = 0;
        for (const QString &step : steps) {
            from = world.host.trail.indexOf(step, from);
            if (from < 0)
                return ::testing::AssertionFailure()
                    << "missing or out of order: " << step.toStdString() << " in "
                    << world.host.trail.join(u", "_s).toStdString();
            ++from;
        }
        return ::testing::AssertionSuccess();
    }

    // Declaration order matters here: world comes first because the later initialisers read its
    // members, and downloads precedes warmup, which takes a reference to it.
    LifecycleWorld world;
    std::shared_ptr<FakeDesktopEvents> desktop = std::make_shared<FakeDesktopEvents>();
    ModelDownloadController downloads{world.env, world.host, world.clock, nullptr};
    WarmupController warmup{world.env, world.host, downloads, world.clock};
    Bootstrapper bootstrapper{world.env, world.host, downloads, warmup, desktop};
};

TEST_F(BootstrapperTest, FirstLaunchRunsTheStepsInOrderAndOpensOnboardingWhileTheWarmUpDownloads)
{
    LogCapture log;
    // The gate stops the model download after its first reported step, so bootstrap() stays
    // suspended however far the clock moves and the half-finished launch can be looked at.
    world.models->gated = true;
    auto launch = startTask(bootstrapper.bootstrap());
    world.advance(1s);
    EXPECT_FALSE(*launch) << "the warm-up waits for the model's download";
    // Parking onboarding comes before "warming", so the user gets the window without waiting for
    // the download. "warm" is not expected yet, as it marks the end of the warm-up.
    EXPECT_TRUE(inOrder({u"routers"_s, u"permission microphone"_s, u"permission accessibility"_s,
                         u"permission inputMonitoring"_s, u"mics"_s, u"state english"_s, u"state multilingual"_s,
                         u"purge"_s, u"park onboarding"_s, u"warming"_s}));
    world.models->open();
    world.advance(1s);
    EXPECT_TRUE(*launch);
    EXPECT_TRUE(inOrder({u"park onboarding"_s, u"warming"_s, u"warm"_s}));
    EXPECT_EQ(world.models->downloads, QList<ModelKind>{ModelKind::english}) << "the warm-up fetched the model";
    EXPECT_EQ(world.host.loadedModel, ModelKind::english);
    EXPECT_TRUE(world.permissions->requested.isEmpty()) << "no microphone request before onboarding";
    EXPECT_EQ(world.history->purges, QList<int>{30});
    EXPECT_TRUE(world.hotkeys->active);
    EXPECT_TRUE(world.permissions->monitor);
    EXPECT_EQ(log.messages().first(), u"Bootstrapping Quenvo"_s);
}

TEST_F(BootstrapperTest, LaunchAfterOnboardingAsksForTheMicrophoneOnlyWhenUndetermined)
{
    world.settings->setHasCompletedOnboarding(true);
    world.settings->setWarmUpOnLaunch(false);
    world.settings->setHistoryRetentionDays(0);
    world.settings->setPreferredMicID(u"usb-mic"_s);
    world.permissions->requestAnswer = PermissionStatus::denied;
    CoroTest::run(bootstrapper.bootstrap());
    EXPECT_EQ(world.permissions->requested, QList<PermissionKind>{PermissionKind::microphone});
    EXPECT_EQ(world.host.permissions.value(PermissionKind::microphone), PermissionStatus::denied);
    EXPECT_EQ(world.audio->preferredDevice, u"usb-mic"_s);
    EXPECT_TRUE(world.history->purges.isEmpty()) << "0 days keeps everything";
    EXPECT_FALSE(world.host.trail.contains(u"warming"_s));
    EXPECT_FALSE(world.host.trail.contains(u"park onboarding"_s));

    for (PermissionStatus known : {PermissionStatus::granted, PermissionStatus::denied}) {
        // A new world for each status: the launch above has already recorded a microphone request
        // in the fixture's own fake, which would spoil the check for an empty list.
        LifecycleWorld again;
        again.settings->setHasCompletedOnboarding(true);
        again.settings->setWarmUpOnLaunch(false);
        again.permissions->canned.insert(PermissionKind::microphone, known);
        ModelDownloadController d{again.env, again.host, again.clock, nullptr};
        WarmupController w{again.env, again.host, d, again.clock};
        // No desktop events are passed, so bootstrap() has to run with a null pointer there.
        Bootstrapper b{again.env, again.host, d, w, nullptr};
        CoroTest::run(b.bootstrap());
        EXPECT_TRUE(again.permissions->requested.isEmpty());
    }
}

TEST_F(BootstrapperTest, ThePolishModelIsPrewarmedAtLaunchOnlyWithWarmUpAndPolishOnAndTheModelReady)
{
    struct Case {
        bool warmUp, polish;
        State state;
        int prewarms;
    };
    // The first row meets all three conditions and each later row drops exactly one. If one of the
    // checks were lost, its row would prewarm where 0 is expected.
    const Case cases[] = {{true, true, State::ready(), 1},
                          {false, true, State::ready(), 0},
                          {true, false, State::ready(), 0},
                          {true, true, State::notDownloaded(), 0}};
    for (const Case &c : cases) {
        LifecycleWorld w;
        w.settings->setHasCompletedOnboarding(true);
        w.settings->setWarmUpOnLaunch(c.warmUp);
        w.settings->setPolishEnabled(c.polish);
        // The english model is ready in every row, so the rows differ in the polish conditions
        // alone.
        w.models->states.insert(ModelKind::english, State::ready());
        w.polish->current = c.state;
        ModelDownloadController d{w.env, w.host, w.clock, nullptr};
        WarmupController warm{w.env, w.host, d, w.clock};
        Bootstrapper b{w.env, w.host, d, warm, nullptr};
        CoroTest::run(b.bootstrap());
        // Runs calls still queued when bootstrap() returns, so that a late prewarm is counted too.
        w.settle();
        EXPECT_EQ(w.host.polishState, c.state) << "the polish state is read in every case";
        EXPECT_EQ(w.enhancer->prewarmCount, c.prewarms);
    }
}

TEST_F(BootstrapperTest, TheCancelCombinationMatchesNoKeyWhenTheCancelKeyIsOff)
{
    // Turned off, the result is key code 0xFFFF without modifiers whatever combination was given;
    // here key 53 is dropped.
    EXPECT_EQ(Bootstrapper::cancelCombination(false, KeyCombo{53, 0}), (KeyCombo{0xFFFF, 0}));
    EXPECT_EQ(Bootstrapper::cancelCombination(true, KeyCombo{53, KeyCombo::shift}), (KeyCombo{53, KeyCombo::shift}));

    world.settings->setCancelKeyEnabled(false);
    bootstrapper.configureHotkeys();
    EXPECT_EQ(world.hotkeys->cancelCombo, (KeyCombo{65535, 0}));
    EXPECT_EQ(world.hotkeys->presets, world.settings->presets()) << "every preset, enabled or not, in order";

    world.settings->setCancelKeyEnabled(true);
    world.settings->setCancelCombo(KeyCombo{12, KeyCombo::control});
    bootstrapper.configureHotkeys();
    EXPECT_EQ(world.hotkeys->cancelCombo, (KeyCombo{12, KeyCombo::control}));
}

TEST_F(BootstrapperTest, ShortcutsChangedAnywhereReachTheShortcutService)
{
    world.settings->setHasCompletedOnboarding(true);
    world.settings->setWarmUpOnLaunch(false);
    CoroTest::run(bootstrapper.bootstrap());

    // No page asks for it: the settings alone changed.
    HotkeyPreset other = HotkeyPreset::primaryDefault();
    // Has to differ from the default presets, or the check after resetToDefaults() that this list
    // is gone would prove nothing.
    other.combo = {2, KeyCombo::control | KeyCombo::option};
    world.settings->setPresets({other});
    EXPECT_EQ(world.hotkeys->presets, QList<HotkeyPreset>{other});
    world.settings->setCancelCombo(KeyCombo{12, KeyCombo::control});
    EXPECT_EQ(world.hotkeys->cancelCombo, (KeyCombo{12, KeyCombo::control}));
    world.settings->setCancelKeyEnabled(false);
    EXPECT_EQ(world.hotkeys->cancelCombo, (KeyCombo{0xFFFF, 0}));

    world.settings->resetToDefaults();
    // The expected values are read back from the settings after the reset, so the test holds
    // whatever the defaults are.
    EXPECT_EQ(world.hotkeys->presets, world.settings->presets());
    EXPECT_NE(world.hotkeys->presets, QList<HotkeyPreset>{other});
    EXPECT_EQ(world.hotkeys->cancelCombo, world.settings->cancelCombo());
}

TEST_F(BootstrapperTest, ShortcutHandlersRunTheSessionOperationsOnTheMainThread)
{
    bootstrapper.configureHotkeys();
    HotkeyPreset preset = HotkeyPreset::primaryDefault();
    preset.name = u"Dictate"_s;
    // The handlers are called from a second thread. join() waits for those calls, but the main
    // thread has not yet run its event loop, so an empty session list shows that the work was
    // queued and not run in place. After settle() the three operations appear in the order of the
    // calls.
    std::thread tap([&] {
        world.hotkeys->activate(preset);
        world.hotkeys->deactivate(preset);
        world.hotkeys->cancel();
    });
    tap.join();
    EXPECT_TRUE(world.host.sessions.isEmpty()) << "nothing runs on the key watch's thread";
    world.settle();
    EXPECT_EQ(world.host.sessions, (QStringList{u"start Dictate"_s, u"stop"_s, u"cancel"_s}));
}

TEST_F(BootstrapperTest, AFailedStartIsLoggedAndAGrantedPermissionInstallsTheShortcutsLater)
{
    // Makes the key watch fail to start, which should end in a log entry and not in an exception.
    world.hotkeys->startError = HotkeyError::tapCreationFailed();
    LogCapture log;
    bootstrapper.refreshPermissions();
    EXPECT_EQ(world.hotkeys->bindingUpdates, 0) << "neither shortcut permission: nothing installed";
    bootstrapper.configureHotkeys();
    EXPECT_TRUE(log.messages().contains(u"Hotkey start failed: "_s
                                        + HotkeyError::tapCreationFailed().localizedDescription()));
    EXPECT_FALSE(world.hotkeys->active);

    world.hotkeys->startError.reset();
    CoroTest::run(bootstrapper.bootstrap());
    // Puts the key watch back into the stopped state, so that the permission granted below has
    // something to install.
    world.hotkeys->active = false;
    // Earlier calls have already raised this counter; measuring from here isolates the one update
    // that the grant causes.
    const int before = world.hotkeys->bindingUpdates;
    // The change is reported from a second thread, so its effects are checked only after settle()
    // has run the main thread's queue.
    std::thread poll([&] { world.permissions->changeTo(PermissionKind::accessibility, PermissionStatus::granted); });
    poll.join();
    world.settle();
    EXPECT_EQ(world.host.permissions.value(PermissionKind::accessibility), PermissionStatus::granted);
    EXPECT_EQ(world.hotkeys->bindingUpdates, before + 1);
    EXPECT_TRUE(world.hotkeys->active);
    bootstrapper.refreshPermissions();
    EXPECT_EQ(world.hotkeys->bindingUpdates, before + 1) << "a running key watch is left alone";
}

TEST_F(BootstrapperTest, ATakenShortcutShowsTheBannerThatNamesIt)
{
    world.hotkeys->startError = HotkeyError::tapCreationFailed();
    // The kind of error decides about the banner: a failed key watch leaves the list empty, while
    // the unavailable combination further down puts its own text there.
    bootstrapper.configureHotkeys();
    EXPECT_TRUE(world.host.banners.isEmpty()) << "no key watch at all is the permissions' business";

    const HotkeyError taken = HotkeyError::combinationUnavailable({KeyCombo{49, KeyCombo::option}});
    world.hotkeys->startError = taken;
    bootstrapper.configureHotkeys();
    EXPECT_EQ(world.host.banners, QStringList{taken.localizedDescription()});
    EXPECT_TRUE(taken.localizedDescription().contains(u"Alt+Space"_s));

    // Every edit on the Hotkeys page reconfigures: the same taken shortcut
    // is not announced again, another one is.
    world.hotkeys->taken = taken.combos();
    bootstrapper.configureHotkeys();
    EXPECT_EQ(world.host.banners.size(), 1);
    // Key 48 is not among the combinations already listed as taken, which hold key 49, so this
    // failure is news and brings the count to 2.
    const HotkeyError other = HotkeyError::combinationUnavailable({KeyCombo{48, KeyCombo::option}});
    world.hotkeys->startError = other;
    bootstrapper.configureHotkeys();
    EXPECT_EQ(world.host.banners.size(), 2);
}

TEST_F(BootstrapperTest, RequestingAShortcutPermissionReinstallsTheShortcutsWhateverTheAnswer)
{
    // Denied for all three requests, so a reinstall cannot be explained by a grant.
    world.permissions->requestAnswer = PermissionStatus::denied;
    CoroTest::run(bootstrapper.requestPermission(PermissionKind::microphone));
    // The microphone has no part in shortcuts, so its answer is stored but nothing is reinstalled.
    // The two requests that follow raise the counter by one each.
    EXPECT_EQ(world.hotkeys->bindingUpdates, 0);
    EXPECT_EQ(world.host.permissions.value(PermissionKind::microphone), PermissionStatus::denied);
    CoroTest::run(bootstrapper.requestPermission(PermissionKind::inputMonitoring));
    EXPECT_EQ(world.hotkeys->bindingUpdates, 1);
    CoroTest::run(bootstrapper.requestPermission(PermissionKind::accessibility));
    EXPECT_EQ(world.hotkeys->bindingUpdates, 2);
}

TEST_F(BootstrapperTest, OtherApplicationsBecomingActiveAreRemembered)
{
    world.settings->setWarmUpOnLaunch(false);
    CoroTest::run(bootstrapper.bootstrap());
    // Calls the handler that bootstrap() registered through watchActivations(). Without that
    // launch the std::function would be empty, and calling it would throw std::bad_function_call.
    desktop->activated(FrontmostApp{u"org.kde.kate"_s, std::nullopt});
    EXPECT_EQ(world.host.lastExternalApp, (FrontmostApp{u"org.kde.kate"_s, std::nullopt}));
    // Neither of these two may replace the remembered application: the first carries the
    // identifier that ownAppIdentifier() returns, the second has no identifier at all.
    desktop->activated(FrontmostApp{u"quenvo"_s, u"Quenvo"_s});
    desktop->activated(FrontmostApp{std::nullopt, u"Nameless"_s});
    EXPECT_EQ(world.host.lastExternalApp, (FrontmostApp{u"org.kde.kate"_s, std::nullopt}));

    // Emptied so that the exact comparison below shows the three permissions being read again and
    // no other step.
    world.host.trail.clear();
    desktop->ownActivated();
    EXPECT_EQ(world.host.trail, (QStringList{u"permission microphone"_s, u"permission accessibility"_s,
                                             u"permission inputMonitoring"_s}));
}

TEST_F(BootstrapperTest, CompletingOnboardingClosesItsWindowAndWarmsTheModelEvenWithLaunchWarmUpOff)
{
    // With this off, and bootstrap() not called in this test, the "warming" entry can only come
    // from completeOnboarding().
    world.settings->setWarmUpOnLaunch(false);
    world.models->states.insert(ModelKind::english, State::ready());
    bootstrapper.completeOnboarding();
    // completeOnboarding() is a plain call with nothing to await, so the warm-up it starts is
    // given time to finish here.
    world.settle();
    EXPECT_TRUE(world.settings->hasCompletedOnboarding());
    EXPECT_TRUE(inOrder({u"dismiss onboarding"_s, u"warming"_s, u"warm"_s}));
    EXPECT_EQ(world.host.loadedModel, ModelKind::english);
}

TEST_F(BootstrapperTest, OpenMainActivatesTheApplicationAndNeverParksTheRequest)
{
    bootstrapper.openMain();
    EXPECT_EQ(desktop->selfActivations, 1);
    // "open main" is what the host logs for park set to false; a parked request would read "park
    // main".
    EXPECT_EQ(world.host.trail, QStringList{u"open main"_s});
}
