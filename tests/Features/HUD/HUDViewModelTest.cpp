// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/CoordinatorFixture.h"

#include "Features/HUD/HUDViewModel.h"

#include <QGuiApplication>
#include <QSignalSpy>

#include <limits>

using namespace std::chrono_literals;

namespace {

// Connects a view model to the fixture's coordinator and settings and checks that it follows them.
// A test starts a session, pushes partials or levels into the fake streams, lets them arrive with
// settle, and then reads the view model's texts and flags. Signal spies confirm that changes are
// announced as well as stored. The last test goes the other way, from the view model's stop and
// cancel to the coordinator.
class HUDViewModelTest : public CoordinatorFixture
{
protected:
    HUDViewModelTest()
    {
        vm.setCoordinator(coordinator.get());
        vm.setSettings(settings.get());
    }

    // As a member of the derived class it is destroyed before the fixture's coordinator and
    // settings, to which it was given plain pointers.
    HUDViewModel vm;
};

TEST_F(HUDViewModelTest, FollowsASessionFromListeningToItsText)
{
    QSignalSpy state(&vm, &HUDViewModel::stateChanged);
    QSignalSpy elapsed(&vm, &HUDViewModel::elapsedChanged);
    EXPECT_EQ(vm.statusWord(), u"Idle"_s);
    start();
    EXPECT_GT(state.count(), 0);
    EXPECT_EQ(vm.statusWord(), u"Listening"_s);
    EXPECT_TRUE(vm.showsWaveform());
    engine->stream->push(TranscriptionEvent::partial(u"hello"_s));
    settle();
    EXPECT_EQ(vm.transcriptText(), u"hello"_s);
    EXPECT_TRUE(vm.showsCaret());
    // Forgets the signals from the start of the session, so that the count below comes from the
    // passing time alone.
    elapsed.clear();
    advance(1500ms);
    EXPECT_GT(elapsed.count(), 0);
    EXPECT_EQ(vm.elapsedText(), u"0:01.5"_s);
    EXPECT_EQ(vm.accessibilitySummary(), u"Listening, 0:01.5 elapsed, English"_s);
}

// An Arabic transcript in an English interface sits at the right with the
// caret at its left; a change of the interface's direction is seen at once.
TEST_F(HUDViewModelTest, TranscriptSideFollowsTheTextAndThenTheInterface)
{
    start();
    engine->stream->push(TranscriptionEvent::partial(u"أرسل لي التقرير"_s));
    settle();
    // The direction belongs to the whole application, so the starting point is checked first; the
    // expectations for 42 rest on it.
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(vm.transcriptRightToLeft());
    // Digits hold no letter, so the side goes back to the interface's.
    engine->stream->push(TranscriptionEvent::partial(u"42"_s));
    settle();
    EXPECT_FALSE(vm.transcriptRightToLeft());
    QSignalSpy state(&vm, &HUDViewModel::stateChanged);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Kept in a variable so that the direction can be restored before anything is checked. Later
    // tests then start from left to right even if an expectation here fails.
    const bool followed = vm.transcriptRightToLeft();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_GT(state.count(), 0);
    EXPECT_TRUE(followed);
}

TEST_F(HUDViewModelTest, TooltipsNameTheKeysAndFollowTheSettings)
{
    EXPECT_EQ(vm.cancelTooltip(), u"Cancel dictation  (%1)"_s.arg(settings->cancelCombo().displayString()));
    EXPECT_EQ(vm.stopAccessibleName(), u"Stop and insert, Alt+Space"_s);
    QSignalSpy combos(&vm, &HUDViewModel::combosChanged);
    // One change of a setting must give one signal. The key's own name is left out of the check
    // below, which compares just the text up to the modifier.
    settings->setCancelCombo(KeyCombo{53, KeyCombo::shift});
    EXPECT_EQ(combos.count(), 1);
    EXPECT_TRUE(vm.cancelAccessibleName().startsWith(u"Cancel dictation, Shift+"_s)) << vm.cancelAccessibleName().toStdString();
}

TEST_F(HUDViewModelTest, BrokenLevelsReachTheMeterAsSilence)
{
    start();
    // Neither value can be drawn, so both must arrive as 0. The ordinary level pushed afterwards
    // shows that the stream still works.
    audio->levelStream->push({std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()});
    settle();
    EXPECT_EQ(vm.levelPeak(), 0.0);
    EXPECT_EQ(vm.levelRms(), 0.0);
    audio->levelStream->push({0.5f, 0.25f});
    settle();
    EXPECT_EQ(vm.levelPeak(), 0.5);
}

TEST_F(HUDViewModelTest, TheStopButtonEndsTheSessionAndCancelAbandonsIt)
{
    start();
    engine->stream->push(TranscriptionEvent::partial(u"keep this"_s));
    settle();
    vm.stop();
    settle();
    // Moves no time but lets timers that are already due run.
    advance(0ms);
    EXPECT_NE(coordinator->status(), DictationStatus::listening());
    start();
    vm.cancel();
    settle();
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());
    // The text of the first session must not show up again after the second is cancelled.
    EXPECT_TRUE(coordinator->partialText().isEmpty());
}

} // namespace
