// SPDX-License-Identifier: GPL-3.0-or-later
// A problem that lasts is the resting status for as long as it lasts: no
// timer hides it, a session shows its own steps over it, and it goes when
// it is fixed.
#include "CoordinatorFixture.h"

using namespace std::chrono_literals;

namespace {

using LastingProblemTest = CoordinatorFixture;

const KeyCombo altSpace{49, KeyCombo::option};

TEST_F(LastingProblemTest, EachLastingProblemIsTheStatusUntilItIsFixed)
{
    struct Case {
        const char *name;
        std::function<void(bool)> happen;
        QString text;
    };
    const Case cases[] = {
        {"no sound server",
         [this](bool on) {
             permissions->microphone = on ? PermissionStatus::denied : PermissionStatus::granted;
             coordinator->refreshPermissions();
         },
         u"Microphone access is needed to dictate. Start the sound server."_s},
        {"the shortcut taken",
         [this](bool on) { hotkeys->setTaken(on ? QList{altSpace} : QList<KeyCombo>{}); },
         u"Another application already uses Alt+Space, so it can't start dictation."_s},
    };
    permissions->remedyText = u"Start the sound server."_s;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.happen(true);
        settle();
        ASSERT_TRUE(coordinator->lastingProblem().has_value());
        EXPECT_TRUE(coordinator->lastingProblem()->startsWith(c.text)) << coordinator->lastingProblem()->toStdString();
        EXPECT_EQ(coordinator->status(), DictationStatus::error(*coordinator->lastingProblem()));
        advance(AppCoordinator::bannerLifetime + 60s);
        EXPECT_EQ(coordinator->status(), DictationStatus::error(*coordinator->lastingProblem()))
            << "still said a minute later";
        c.happen(false);
        settle();
        EXPECT_EQ(coordinator->lastingProblem(), std::nullopt);
        EXPECT_EQ(coordinator->status(), DictationStatus::idle());
    }
}

TEST_F(LastingProblemTest, ASessionShowsItsStepsAndEndsOnTheProblemAgain)
{
    hotkeys->setTaken({altSpace});
    settle();
    const DictationStatus problem = coordinator->status();
    ASSERT_EQ(problem.kind, DictationStatus::Kind::error);
    start(); // from the record button, which still works
    EXPECT_EQ(coordinator->status(), DictationStatus::listening());
    stop();
    EXPECT_EQ(coordinator->status(), problem);
    EXPECT_EQ(insertion->inserted.size(), 1);

    // A session's own failure keeps its words until the next session.
    audio->startError = AudioCaptureError::deviceInUse();
    start();
    EXPECT_EQ(coordinator->status(), DictationStatus::error(u"The microphone is in use by another app."_s));
    hotkeys->setTaken({});
    settle();
    EXPECT_EQ(coordinator->status(), DictationStatus::error(u"The microphone is in use by another app."_s));
}

} // namespace

namespace {

TEST_F(LastingProblemTest, TheHistorysTroubleStaysUntilDismissedAndOnTheHistoryPage)
{
    const QString damaged = u"Quenvo found its history database damaged and started a fresh one with the 3 dictations "
                            u"it could still read. The damaged file was kept as History.store.damaged."_s;
    history->problem(damaged); // at start, before any window
    EXPECT_EQ(coordinator->shownBanner(), damaged);
    advance(AppCoordinator::bannerLifetime + 60s);
    EXPECT_EQ(coordinator->shownBanner(), damaged) << "no timer hides it";

    // A passing error shows over it and goes; the notice is back.
    coordinator->setErrorBanner(u"The microphone is in use by another app."_s);
    EXPECT_EQ(coordinator->shownBanner(), u"The microphone is in use by another app."_s);
    advance(AppCoordinator::bannerLifetime);
    EXPECT_EQ(coordinator->shownBanner(), damaged);

    coordinator->setSessionNotice(u"Shortcuts reach only X11 applications."_s);
    coordinator->dismissShownBanner();
    EXPECT_EQ(coordinator->shownBanner(), u"Shortcuts reach only X11 applications."_s);
    EXPECT_EQ(coordinator->historyProblem(), damaged) << "the History page keeps saying it";
}

} // namespace

namespace {

TEST_F(LastingProblemTest, AFailedModelInstallIsSaidInsteadOfADownloadThatDoesNotRun)
{
    const QString full = u"The disk is full: this needs 37.2 MB more, and only 1.0 MB are free in /home/u/.local/share. "
                         u"Free some space, then try again."_s;
    models->modelState = ModelDownloadState::notDownloaded();
    models->downloadEnd = ModelDownloadState::failed(full);
    start(); // the first start asks for the model
    ASSERT_EQ(models->downloads.size(), 1);
    const QString failed = u"The English (fast) model couldn't be installed: "_s + full;
    EXPECT_EQ(coordinator->lastingProblem(), failed);
    EXPECT_EQ(coordinator->status(), DictationStatus::error(failed));

    // A later look at the disk finds no model: the failure stays known.
    CoroTest::run(coordinator->refreshDownloadStates());
    settle();
    EXPECT_EQ(coordinator->lastingProblem(), failed);
    advance(AppCoordinator::bannerLifetime);
    banners.clear();
    start();
    EXPECT_EQ(banners, QStringList{failed}) << "not \"downloading it now\"";
    EXPECT_EQ(models->downloads.size(), 1) << "nothing starts that would fail the same way";
    EXPECT_EQ(audio->starts, 0);
}

} // namespace
