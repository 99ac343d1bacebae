// SPDX-License-Identifier: GPL-3.0-or-later
#include "HomeFixture.h"

#include "Features/Home/HomeHero.h"
#include "Features/Home/MicTestCardModel.h"

#include <QSignalSpy>

#include <limits>

namespace {

// Checks what the home page's hero and microphone card say and do as the coordinator changes
// state. A test prepares the fakes, acts through the hero, the card or the settings, and then
// compares the texts, flags and signal counts it finds. The hero and the card are attached to the
// same coordinator, so an action on one can change what the other shows. Anything that starts or
// stops audio needs a settle() before its result is read, because the work finishes through the
// event loop.
class HomeHeroTest : public HomeFixture
{
protected:
    // The base constructor has already built the coordinator. On the way out `hero` is destroyed
    // before the base destructor resets it, so the pointer stays valid for the hero's whole life.
    HomeHeroTest() { hero.setCoordinator(coordinator.get()); }

    // Gathers the texts that change together, so one comparison covers the whole form and a
    // failure prints all five.
    QStringList readyTexts() const
    {
        return {hero.statusWord(), hero.headline(), hero.recordTitle(), hero.recordSymbol(),
                hero.recordAccessibleName()};
    }

    HomeHero hero;
};

HotkeyPreset preset(KeyCombo combo, HotkeyActivationMode activation, bool enabled = true)
{
    HotkeyPreset p;
    p.combo = combo;
    p.activation = activation;
    p.isEnabled = enabled;
    return p;
}

} // namespace

TEST_F(HomeHeroTest, TheRecordButtonStartsAndStopsADictation)
{
    // No permission has been granted and no model marked ready at this point, and the hero shows
    // its ready form all the same.
    const QStringList ready{u"Ready"_s, u"Ready when you are"_s, u"Start Dictation"_s, u"mic.fill"_s,
                            u"Start dictation"_s};
    EXPECT_EQ(readyTexts(), ready);

    makeReadyToDictate();
    // Created after the setup, so signals caused by the permission and model changes are not
    // counted.
    QSignalSpy listeningChanges(&hero, &HomeHero::listeningChanged);
    hero.toggleRecording();
    settle();
    ASSERT_EQ(coordinator->status(), DictationStatus::listening());
    EXPECT_TRUE(hero.listening());
    EXPECT_EQ(readyTexts(), (QStringList{u"Listening"_s, u"Listening…"_s, u"Stop"_s, u"stop.fill"_s,
                                         u"Stop dictation"_s}));

    hero.toggleRecording();
    settle();
    EXPECT_EQ(coordinator->status(), DictationStatus::idle());
    // The second press does not discard the session: it runs on through transcription and leaves
    // exactly one insertion.
    EXPECT_EQ(insertion->inserted.size(), 1);
    EXPECT_EQ(readyTexts(), ready);
    // listening → processing → inserting → idle: the hero changed twice only.
    EXPECT_EQ(listeningChanges.count(), 2);
}

TEST_F(HomeHeroTest, AFailedStartShowsTheReadyFormAndAPressTriesAgain)
{
    setPermissions(PermissionStatus::granted, PermissionStatus::granted);
    setModelState(ModelKind::english, ModelDownloadState::ready());
    // The error stays set until it is reset, so every start fails until then.
    audio->startError = AudioCaptureError::noInputDevice();
    hero.toggleRecording();
    settle();
    EXPECT_EQ(coordinator->status().kind, DictationStatus::Kind::error);
    // An error does not count as listening, so the button keeps its start form and the next press
    // is a new attempt, not a stop.
    EXPECT_FALSE(hero.listening());
    EXPECT_EQ(hero.recordTitle(), u"Start Dictation"_s);

    audio->startError.reset();
    // The press starts directly from the error status, with nothing to dismiss first.
    hero.toggleRecording();
    settle();
    EXPECT_TRUE(hero.listening());
}

TEST_F(HomeHeroTest, ALastingProblemIsSaidUntilItIsFixed)
{
    makeReadyToDictate();
    QSignalSpy changes(&hero, &HomeHero::listeningChanged);
    setPermissions(PermissionStatus::denied, PermissionStatus::granted);
    EXPECT_EQ(hero.statusWord(), u"Not ready"_s);
    EXPECT_EQ(hero.headline(), u"Something needs fixing"_s);
    EXPECT_TRUE(hero.problem().startsWith(u"Microphone access is needed to dictate."_s)) << hero.problem().toStdString();
    EXPECT_EQ(hero.recordTitle(), u"Start Dictation"_s) << "the button still tries";
    // Listening itself never changed here. The same signal also announces a change of status word,
    // headline and problem, so bindings to those depend on it.
    EXPECT_EQ(changes.count(), 1);

    setPermissions(PermissionStatus::granted, PermissionStatus::granted);
    EXPECT_EQ(hero.statusWord(), u"Ready"_s);
    EXPECT_TRUE(hero.problem().isEmpty());
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(HomeHeroTest, TheShortcutLineFollowsThePrimaryPreset)
{
    settings->setPresets({});
    // With no presets at all the line still names a shortcut, Alt+Space held down, and does not go
    // blank.
    EXPECT_EQ(hero.shortcutCaps(), (QStringList{u"Alt"_s, u"Space"_s}));
    EXPECT_EQ(hero.shortcutAccessibleName(), u"Shortcut Alt+Space"_s);
    EXPECT_EQ(hero.activationPhrase(), u"and hold to talk"_s);

    QSignalSpy changes(&hero, &HomeHero::shortcutChanged);
    const quint64 all = KeyCombo::control | KeyCombo::option | KeyCombo::shift | KeyCombo::command;
    // The first preset is disabled and still supplies the line, so position decides and not the
    // enabled flag. The two differ in activation, which shows which one was taken. Its modifiers
    // read Ctrl, Alt, Shift, Super in that order, with option shown as Alt and command as Super,
    // and key 2 reads D.
    settings->setPresets({preset({2, all}, HotkeyActivationMode::toggle, false),
                          preset({49, KeyCombo::option}, HotkeyActivationMode::holdToTalk)});
    // Caps and phrase both change, but one assignment gives one signal.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(hero.shortcutCaps(), (QStringList{u"Ctrl"_s, u"Alt"_s, u"Shift"_s, u"Super"_s, u"D"_s}));
    EXPECT_EQ(hero.activationPhrase(), u"to start and stop"_s);
}

TEST_F(HomeHeroTest, TheFirstCapabilityNamesTheActiveModel)
{
    EXPECT_EQ(hero.modelCapability(), u"English"_s);
    QSignalSpy changes(&hero, &HomeHero::modelCapabilityChanged);
    setModelState(ModelKind::multilingual, ModelDownloadState::ready());
    // The model is marked ready before the switch. A ready state alone does not make it the active
    // one.
    CoroTest::run(coordinator->switchModel(ModelKind::multilingual));
    settle();
    EXPECT_EQ(hero.modelCapability(), u"Multilingual"_s);
    EXPECT_GE(changes.count(), 1);
}

TEST(MicTestCardModelTest, TheBarFillsTwoAndAHalfTimesThePeak)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The peak is multiplied by 2.5 and kept within 0 to 1: 0.2 gives 0.5, 0.4 just fills the bar,
    // and 0.9 would give 2.25 and is cut to 1. A negative peak or NaN gives an empty bar, and
    // infinity a full one.
    const struct { double peak, fraction; } cases[] = {
        {0, 0}, {0.2, 0.5}, {0.4, 1}, {0.9, 1}, {-0.3, 0}, {nan, 0}, {inf, 1},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(MicTestCardModel::fillFraction(c.peak), c.fraction) << c.peak;
}

TEST_F(HomeHeroTest, TheMicrophoneCardRunsTheCoordinatorsTestAndFollowsItsLevel)
{
    MicTestCardModel card;
    card.setCoordinator(coordinator.get());
    // Only permissions are set here. The microphone test runs without a ready model, which the
    // dictation further down is given first.
    setPermissions(PermissionStatus::granted, PermissionStatus::granted);
    EXPECT_EQ((QStringList{card.symbol(), card.caption(), card.buttonTitle()}),
              (QStringList{u"mic"_s, u"Confirm Quenvo can hear you before dictating."_s, u"Test"_s}));

    card.toggle();
    settle();
    ASSERT_TRUE(card.testing());
    EXPECT_EQ((QStringList{card.symbol(), card.caption(), card.buttonTitle()}),
              (QStringList{u"mic.fill"_s, u"Speak — the bar should move."_s, u"Stop"_s}));
    QSignalSpy levels(&card, &MicTestCardModel::levelFractionChanged);
    // The first number drives the bar: 0.2 × 2.5 = 0.5, where the second would give 0.25. The
    // float 0.2f is not exactly 0.2 once widened to double, hence the tolerance in the check.
    audio->pushLevel({0.2f, 0.1f});
    settle();
    EXPECT_NEAR(card.levelFraction(), 0.5, 1e-6);
    EXPECT_EQ(levels.count(), 1);

    // A dictation started from the hero ends the test.
    setModelState(ModelKind::english, ModelDownloadState::ready());
    hero.toggleRecording();
    settle();
    EXPECT_FALSE(card.testing());
    EXPECT_TRUE(hero.listening());
}

TEST_F(HomeHeroTest, TheMicrophoneCardStopsARunningTest)
{
    MicTestCardModel card;
    card.setCoordinator(coordinator.get());
    setPermissions(PermissionStatus::granted, PermissionStatus::granted);
    card.toggle();
    settle();
    // 0.6 × 2.5 = 1.5 is cut to exactly 1, so this level can be compared without a tolerance.
    audio->pushLevel({0.6f, 0.3f});
    settle();
    EXPECT_DOUBLE_EQ(card.levelFraction(), 1.0);
    card.toggle();
    settle();
    EXPECT_FALSE(card.testing());
    // Stopping empties the bar; the last level does not linger.
    EXPECT_DOUBLE_EQ(card.levelFraction(), 0.0);
    // The whole test opens the capture once and closes it once.
    EXPECT_EQ(audio->calls, (QStringList{u"start"_s, u"stop"_s}));
}
