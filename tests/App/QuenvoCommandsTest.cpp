// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/QuenvoCommands.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Runtime/VirtualClock.h"
#include "Core/Settings/SettingsStore.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Checks the application commands on a coordinator built by hand, with mock services, temporary
// settings and a virtual clock. The fixture's members depend on those above them: the folder holds
// the settings file, the coordinator uses the clock, and the commands take the coordinator and a
// callback that counts activations. Tests call a command, then read the coordinator, the counter
// and the window names requested.
struct CommandsFixture : ::testing::Test
{
    QTemporaryDir dir;
    VirtualClock clock;
    std::shared_ptr<AppCoordinator> coordinator = std::make_shared<AppCoordinator>(
        MockEnvironment::make(std::make_shared<SettingsStore>(
            std::make_unique<QSettings>(dir.filePath(u"s.conf"_s), QSettings::NativeFormat))),
        clock);
    int activations = 0;
    QuenvoCommands commands{*coordinator, [this] { ++activations; }};
};
} // namespace

TEST_F(CommandsFixture, ASectionCommandSelectsActivatesAndAsksForTheMainWindow)
{
    QStringList opened;
    coordinator->setOpenWindowAction([&](const QString &id) { opened << id; });
    commands.openHistory();
    EXPECT_EQ(coordinator->selectedSection(), AppSection::history);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(opened, QStringList{u"main"_s});

    commands.openSettings();
    commands.openSettings(); // already there: only comes forward again
    EXPECT_EQ(coordinator->selectedSection(), AppSection::general);
    // Asking for a section already shown still requests the window, so two settings calls add two
    // entries to the one from history.
    EXPECT_EQ(opened.size(), 3);
}

// No window action is set here, so the command must cope with its absence: selecting the section
// and activating the application do not depend on it.
TEST_F(CommandsFixture, WithoutAWindowActionASectionIsStillSelected)
{
    commands.transcribeFile();
    EXPECT_EQ(coordinator->selectedSection(), AppSection::transcribeFile);
    EXPECT_EQ(activations, 1);
}

TEST_F(CommandsFixture, IdleReadsStartAndReady)
{
    EXPECT_EQ(commands.dictationTitle(), u"Start Dictation"_s);
    EXPECT_EQ(commands.statusText(), u"Ready · on-device"_s);
    EXPECT_TRUE(commands.banner().isEmpty());
    coordinator->setErrorBanner(u"Something went wrong"_s);
    // The text is read back without any refresh call, so the commands must take it from the
    // coordinator's current state.
    EXPECT_EQ(commands.banner(), u"Something went wrong"_s);
}
