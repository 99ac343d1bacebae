// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/AppCoordinator.h"
#include "Features/Main/CoordinatorCommands.h"
#include "Support/MockAppContext.h"

#include <QCoroTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
// Drives the commands object against a mock application and checks what reaches the coordinator,
// and what the commands report back as titles, banner, busy state and last error. The fixture
// holds the context and binds references to the coordinator and commands it owns, so the context
// has to be declared first. Tests act on either side and read the other, with signal spies
// counting the notifications in between. Time-dependent steps use the context's clock, while the
// tracked operation runs on the real event loop.
struct CommandsFixture : ::testing::Test
{
    MockAppContext app;
    AppCoordinator &coordinator = app.coordinator();
    CoordinatorCommands &commands = app.commands();
};

// Suspends before throwing, so the caller gets a task still in progress and the failure arrives
// later, through the event loop. The message is taken by value because a coroutine's reference
// parameter could dangle once the caller's temporary is gone.
QCoro::Task<> failing(QString message)
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    throw std::runtime_error(message.toStdString());
}
} // namespace

TEST_F(CommandsFixture, ASectionCommandSelectsActivatesAndAsksForTheMainWindow)
{
    QStringList opened;
    coordinator.setOpenWindowAction([&](const QString &id) { opened << id; });
    commands.openHistory();
    EXPECT_EQ(coordinator.selectedSection(), AppSection::history);
    EXPECT_EQ(commands.section(), u"history"_s);
    EXPECT_EQ(commands.sectionTitle(), u"History"_s);
    EXPECT_EQ(app.activations(), 1);
    EXPECT_EQ(opened, QStringList{u"main"_s});

    commands.openSettings();
    commands.openSettings(); // already there: only comes forward again
    EXPECT_EQ(coordinator.selectedSection(), AppSection::general);
    // One opening came from the history command and two from the settings command, so a repeated
    // command must still ask for the window though the section stays the same.
    EXPECT_EQ(opened.size(), 3);
}

TEST_F(CommandsFixture, SectionsAreSelectedByRawValueAndUnknownOnesAreIgnored)
{
    QSignalSpy changed(&commands, &CoordinatorCommands::sectionChanged);
    commands.selectSection(u"vocabulary"_s);
    EXPECT_EQ(coordinator.selectedSection(), AppSection::vocabulary);
    commands.selectSection(u"nonsense"_s);
    EXPECT_EQ(coordinator.selectedSection(), AppSection::vocabulary);
    // Two selections but one signal: the unknown name must neither change the section nor announce
    // a change. The count is read before transcribeFile() moves the section again.
    EXPECT_EQ(changed.count(), 1);
    commands.transcribeFile();
    EXPECT_EQ(coordinator.selectedSection(), AppSection::transcribeFile);
}

TEST_F(CommandsFixture, IdleReadsStartAndReadyAndTheBannerCanBeDismissed)
{
    EXPECT_EQ(commands.dictationTitle(), u"Start Dictation"_s);
    EXPECT_EQ(commands.statusText(), u"Ready · on-device"_s);
    EXPECT_TRUE(commands.banner().isEmpty());
    coordinator.setErrorBanner(u"Something went wrong"_s);
    EXPECT_EQ(commands.banner(), u"Something went wrong"_s);
    commands.dismissBanner();
    EXPECT_TRUE(commands.banner().isEmpty());
}

TEST_F(CommandsFixture, ATrackedOperationIsBusyUntilItEndsAndItsFailureBecomesLastError)
{
    QSignalSpy busy(&commands, &CoordinatorCommands::busyChanged);
    commands.track(failing(u"The disk is full."_s), u"Download model"_s);
    // Holds at once because the task is still asleep: no event loop has run since track() was
    // called.
    EXPECT_TRUE(commands.busy());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !commands.busy(); }, 2000));
    // One change for becoming busy and one for ending; a failure must clear the busy state just as
    // a success would.
    EXPECT_EQ(busy.count(), 2);
    EXPECT_EQ(commands.lastError(), u"The disk is full."_s);
}

// The name is refused before any work begins, so the commands are not busy even right after the
// call, and the error quotes the name to show what was not understood.
TEST_F(CommandsFixture, AnUnknownModelNameStartsNothingAndSaysSo)
{
    commands.downloadModel(u"klingon"_s);
    EXPECT_FALSE(commands.busy());
    EXPECT_TRUE(commands.lastError().contains(u"klingon"_s));
}

TEST_F(CommandsFixture, TheSessionNoticeOutlivesBannersUntilDismissed)
{
    QSignalSpy changes(&commands, &CoordinatorCommands::bannerChanged);
    coordinator.setSessionNotice(u"Shortcuts reach only X11 applications"_s);
    EXPECT_EQ(commands.banner(), u"Shortcuts reach only X11 applications"_s);
    coordinator.setErrorBanner(u"Something went wrong"_s);
    EXPECT_EQ(commands.banner(), u"Something went wrong"_s);
    // Moves the clock past the error banner's lifetime without waiting. The error expires and the
    // notice beneath it shows again, as it has no such limit.
    app.clock.advance(AppCoordinator::bannerLifetime * 2);
    EXPECT_EQ(commands.banner(), u"Shortcuts reach only X11 applications"_s);
    coordinator.setErrorBanner(u"Something else"_s);
    commands.dismissBanner(); // the error first
    EXPECT_EQ(commands.banner(), u"Shortcuts reach only X11 applications"_s);
    commands.dismissBanner();
    EXPECT_TRUE(commands.banner().isEmpty());
    // The six changes are the notice set, the error set, the error expired, the second error set,
    // that error dismissed and the notice dismissed.
    EXPECT_EQ(changes.size(), 6);
}
