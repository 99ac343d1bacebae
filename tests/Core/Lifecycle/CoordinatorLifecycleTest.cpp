// SPDX-License-Identifier: GPL-3.0-or-later
// The lifecycle helpers wired into the coordinator: its observable state moves
// with start-up, downloads and shortcut recording.
#include "LifecycleFixture.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Support/CoroTest.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using State = ModelDownloadState;

// Drives a real AppCoordinator on the fakes of LifecycleWorld and checks what it shows to views
// during start-up, downloads and shortcut recording. Results are read from the coordinator's
// getters, signals and window actions instead of the recording host. The coordinator is declared
// after the world because it is built from the world's environment and clock, and it is destroyed
// before them.
class CoordinatorLifecycleTest : public ::testing::Test
{
protected:
    LifecycleWorld world;
    AppCoordinator coordinator{world.env, world.clock};
};

TEST_F(CoordinatorLifecycleTest, FirstLaunchParksOnboardingUntilAViewRegistersTheOpenAction)
{
    world.models->states.insert(ModelKind::english, State::ready());
    CoroTest::run(coordinator.bootstrap());
    EXPECT_EQ(coordinator.permissionStatuses().size(), 3);
    EXPECT_EQ(coordinator.loadedModel(), ModelKind::english);
    EXPECT_FALSE(coordinator.isWarmingUp());
    EXPECT_EQ(coordinator.modelDiskSizes().value(ModelKind::english), 1000);

    QStringList opened;
    coordinator.setOpenWindowAction([&](const QString &id) { opened.append(id); });
    // Onboarding was asked for while no action was set. The first registration delivers the parked
    // request and uses it up, so this second one must not deliver it again: opened ends with one
    // entry, not two.
    coordinator.setOpenWindowAction([&](const QString &id) { opened.append(id); });
    EXPECT_EQ(opened, QStringList{u"onboarding"_s});

    QStringList dismissed;
    coordinator.setDismissWindowAction([&](const QString &id) { dismissed.append(id); });
    coordinator.completeOnboarding();
    world.settle();
    EXPECT_EQ(dismissed, QStringList{u"onboarding"_s});
    coordinator.openMain();
    EXPECT_EQ(opened.last(), u"main"_s);
}

TEST_F(CoordinatorLifecycleTest, DownloadProgressShowsInTheSelectedModelsProgress)
{
    // Holds the download after its first report, so the progress can be read at 0.5 before open()
    // lets it finish.
    world.models->gated = true;
    auto download = startTask(coordinator.downloadModel(ModelKind::english));
    world.settle();
    EXPECT_EQ(coordinator.selectedModelDownloadProgress(), 0.5);
    world.settings->setPrimaryModel(ModelKind::multilingual);
    EXPECT_EQ(coordinator.selectedModelDownloadProgress(), std::nullopt) << "the settings' model, not the active one";
    world.models->open();
    world.settle();
    EXPECT_TRUE(*download);
    EXPECT_EQ(coordinator.downloadStates().value(ModelKind::english), State::ready());
}

TEST_F(CoordinatorLifecycleTest, ShortcutRecordingPublishesItsTargetAndTheRefusalBanner)
{
    QSignalSpy target(&coordinator, &AppCoordinator::hotkeyRecordingTargetChanged);
    // The key watch is not active yet, so recording is refused: the target stays unset and the
    // banner explains why.
    coordinator.beginHotkeyRecording(u"primary"_s, [](const KeyCombo &) {});
    EXPECT_EQ(coordinator.hotkeyRecordingTarget(), std::nullopt);
    EXPECT_EQ(coordinator.errorBanner(), u"Couldn't record a shortcut. Grant Accessibility and Input Monitoring "
                                         "in your desktop's settings."_s);

    world.hotkeys->active = true;
    std::optional<KeyCombo> committed;
    coordinator.beginHotkeyRecording(u"primary"_s, [&](const KeyCombo &combo) { committed = combo; });
    EXPECT_EQ(coordinator.hotkeyRecordingTarget(), u"primary"_s);
    // Copied before the call, so that ending the recording from inside the handler cannot destroy
    // the function while it runs.
    auto handler = world.hotkeys->recording;
    handler(RecordedKeyEvent{49, KeyCombo::option, false});
    EXPECT_EQ(committed, (KeyCombo{49, KeyCombo::option}));
    EXPECT_EQ(coordinator.hotkeyRecordingTarget(), std::nullopt);
    // One change sets "primary" and one clears it after the commit. The spy was already listening
    // during the refused attempt, which therefore emitted nothing.
    EXPECT_EQ(target.count(), 2);
}
