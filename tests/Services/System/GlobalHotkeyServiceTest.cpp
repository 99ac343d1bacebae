// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Desktop/FakeHotkeyBackend.h"

#include "Core/Contracts/HotkeyError.h"
#include "Services/System/GlobalHotkeyService.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using Type = HotkeyBackendEvent::Type;
using enum HotkeyDisposition;

// Drives the hotkey service through a fake backend: a test binds presets, sends key events
// straight into the handler kept in the shared state, and checks both the returned disposition and
// the callbacks that ran. Activations, deactivations and cancels go into one string list, so their
// order is tested along with their number. The state object shared with the backend also shows
// which combinations are grabbed, and lets a test make the install fail or mark a combination as
// taken. Bindings go in before the service starts, and tests that depend on retries, timeouts or
// recorded keys let the Qt event loop run.
constexpr quint16 space = 49, escape = 53, keyA = 0;
constexpr quint16 leftOption = 58, rightOption = 61, leftShift = 56;
// Each modifier is one bit, so masks combine with OR: option | command is 0x180000.
constexpr quint64 shift = 0x20000, control = 0x40000, option = 0x80000, command = 0x100000;
constexpr quint64 capsLock = 0x10000;

// Each call draws a new random id, so two presets with the same name and combination still count
// as different ones. A test that needs the same preset in a second updateBindings call has to copy
// it.
HotkeyPreset preset(const QString &name, KeyCombo combo,
                    HotkeyActivationMode mode = HotkeyActivationMode::holdToTalk, bool enabled = true)
{
    HotkeyPreset p;
    p.id = QUuid::createUuid();
    p.name = name;
    p.combo = combo;
    p.activation = mode;
    p.isEnabled = enabled;
    return p;
}

HotkeyBackendEvent down(quint16 key, quint64 mods = 0, bool repeat = false)
{
    return {Type::keyDown, key, mods, repeat, false};
}

HotkeyBackendEvent up(quint16 key, quint64 mods = 0)
{
    return {Type::keyUp, key, mods, false, false};
}

// maskAfter is the modifier mask as it stands once the key has changed. The last field tells press
// from release, which the mask alone can't do: with both Option keys down, releasing one leaves
// 0x80000 set.
HotkeyBackendEvent modifierDown(quint16 key, quint64 maskAfter)
{
    return {Type::flagsChanged, key, maskAfter, false, true};
}

HotkeyBackendEvent modifierUp(quint16 key, quint64 maskAfter)
{
    return {Type::flagsChanged, key, maskAfter, false, false};
}

class GlobalHotkeyServiceTest : public ::testing::Test
{
protected:
    GlobalHotkeyServiceTest()
    {
        service.setOnActivate([this](const HotkeyPreset &p) { calls.append(u"on " + p.name); });
        service.setOnDeactivate([this](const HotkeyPreset &p) { calls.append(u"off " + p.name); });
        service.setOnCancel([this] { calls.append(QStringLiteral("cancel")); });
    }

    // The default cancel combination is bare Escape, which is why expected grab lists end with
    // {escape, 0}. Tests that expect start() to throw call the two steps themselves.
    void bind(const QList<HotkeyPreset> &presets, KeyCombo cancel = {escape, 0})
    {
        service.updateBindings(presets, cancel);
        service.start();
    }

    // Runs the handler synchronously, so activation, deactivation and cancel callbacks are already
    // logged when it returns. Recorded keys are the exception and arrive later.
    HotkeyDisposition send(const HotkeyBackendEvent &event) { return state->handler(event); }

    // Empties the log while returning it, so each check sees only the calls made since the
    // previous one.
    QStringList takeCalls() { return std::exchange(calls, {}); }

    // Before the service: its destructor still reports the presets it lets go.
    QStringList calls;
    // Has to stay above the service: members are initialized in declaration order, and the
    // service's initializer passes this pointer to the backend.
    std::shared_ptr<FakeHotkeyBackend::State> state = std::make_shared<FakeHotkeyBackend::State>();
    GlobalHotkeyService service{std::make_unique<FakeHotkeyBackend>(state)};
};

TEST_F(GlobalHotkeyServiceTest, HoldPresetActivatesOnPressAndEndsOnRelease)
{
    bind({preset(u"Dictate"_qs, {space, option})});
    EXPECT_EQ(state->grabs, (QList<KeyCombo>{{space, option}, {escape, 0}}));

    EXPECT_EQ(send(modifierDown(leftOption, option)), pass);
    EXPECT_EQ(send(down(space, option)), swallow);
    // Repeats of a held shortcut are swallowed like the first press, but must not add a second "on
    // Dictate".
    EXPECT_EQ(send(down(space, option, true)), swallow);
    EXPECT_EQ(send(down(space, option, true)), swallow);
    EXPECT_EQ(takeCalls(), QStringList{u"on Dictate"_qs});

    // Alt goes up first; releasing Space still ends the hold.
    EXPECT_EQ(send(modifierUp(leftOption, 0)), pass);
    EXPECT_EQ(send(up(space, 0)), swallow);
    EXPECT_EQ(takeCalls(), QStringList{u"off Dictate"_qs});
    // The hold is already over, so another release belongs to nobody and passes through.
    EXPECT_EQ(send(up(space, 0)), pass);
}

TEST_F(GlobalHotkeyServiceTest, ModifiersMustMatchExactlyButLocksAreIgnored)
{
    bind({preset(u"Dictate"_qs, {space, option | capsLock})});
    // An extra modifier blocks the match just as a missing one does: 0x180000 has Command on top
    // of the wanted 0x80000, and 0 lacks Option.
    EXPECT_EQ(send(down(space, option | command)), pass);
    EXPECT_EQ(send(down(space, 0)), pass);
    EXPECT_TRUE(takeCalls().isEmpty());
    EXPECT_EQ(send(down(space, option | capsLock)), swallow);
    EXPECT_EQ(takeCalls(), QStringList{u"on Dictate"_qs});
}

TEST_F(GlobalHotkeyServiceTest, TogglePresetFlipsOnEachPressAndIgnoresRepeats)
{
    bind({preset(u"Toggle"_qs, {keyA, control}, HotkeyActivationMode::toggle)});
    EXPECT_EQ(send(down(keyA, control)), swallow);
    // If a repeat counted as a press, the log would read on, off, on instead of on, off.
    EXPECT_EQ(send(down(keyA, control, true)), swallow);
    // Unlike a hold, a toggle has nothing to end on release, so the key-up passes even though the
    // press was swallowed.
    EXPECT_EQ(send(up(keyA, control)), pass);
    EXPECT_EQ(send(down(keyA, control)), swallow);
    EXPECT_EQ(send(up(keyA, control)), pass);
    EXPECT_EQ(takeCalls(), (QStringList{u"on Toggle"_qs, u"off Toggle"_qs}));
}

TEST_F(GlobalHotkeyServiceTest, CancelActsOnlyWhileAPresetIsActive)
{
    bind({preset(u"Toggle"_qs, {keyA, control}, HotkeyActivationMode::toggle)});
    // With no preset active, Escape has to stay usable for other applications.
    EXPECT_EQ(send(down(escape)), pass);
    EXPECT_TRUE(takeCalls().isEmpty());

    send(down(keyA, control));
    takeCalls();
    // While a preset is active a repeat of Escape is swallowed but doesn't cancel; that takes a
    // fresh press.
    EXPECT_EQ(send(down(escape, 0, true)), swallow);
    EXPECT_TRUE(takeCalls().isEmpty());
    EXPECT_EQ(send(down(escape)), swallow);
    EXPECT_EQ(takeCalls(), QStringList{u"cancel"_qs});
    // Cancelled presets are off without a deactivation: the next press starts again.
    send(down(keyA, control));
    EXPECT_EQ(takeCalls(), QStringList{u"on Toggle"_qs});
}

TEST_F(GlobalHotkeyServiceTest, CancelKeyCodeFFFFNeverCancelsAndIsNotGrabbed)
{
    // A cancel key code of 0xFFFF means there is no cancel key, so the grab list holds the
    // preset's combination alone.
    bind({preset(u"Toggle"_qs, {keyA, control}, HotkeyActivationMode::toggle)}, {0xFFFF, 0});
    EXPECT_EQ(state->grabs, (QList<KeyCombo>{{keyA, control}}));
    send(down(keyA, control));
    EXPECT_EQ(send(down(escape)), pass);
    // Even an event carrying that very code passes while Toggle is on, so the value is never
    // compared as an ordinary key.
    EXPECT_EQ(send({Type::keyDown, 0xFFFF, 0, false, false}), pass);
    EXPECT_EQ(takeCalls(), QStringList{u"on Toggle"_qs});
}

TEST_F(GlobalHotkeyServiceTest, ModifierOnlyHoldOfRightOption)
{
    // A modifier-only combination uses the modifier's own key code and includes that modifier's
    // bit in its mask.
    bind({preset(u"Right"_qs, {rightOption, option})});
    // The other Option key, or right Option with Shift already down, does nothing.
    EXPECT_EQ(send(modifierDown(leftOption, option)), pass);
    EXPECT_EQ(send(modifierUp(leftOption, 0)), pass);
    EXPECT_EQ(send(modifierDown(leftShift, shift)), pass);
    // The mask here is 0xA0000, not 0x80000, so the press starts nothing and the release after it
    // passes as well.
    EXPECT_EQ(send(modifierDown(rightOption, shift | option)), pass);
    EXPECT_EQ(send(modifierUp(rightOption, shift)), pass);
    EXPECT_EQ(send(modifierUp(leftShift, 0)), pass);
    EXPECT_TRUE(takeCalls().isEmpty());

    EXPECT_EQ(send(modifierDown(rightOption, option)), swallow);
    EXPECT_EQ(send(modifierUp(rightOption, 0)), swallow);
    EXPECT_EQ(takeCalls(), (QStringList{u"on Right"_qs, u"off Right"_qs}));
}

TEST_F(GlobalHotkeyServiceTest, TwoKeysOfOneModifierAreTrackedPerKey)
{
    bind({preset(u"Right"_qs, {rightOption, option})});
    send(modifierDown(leftOption, option));
    // Left Option already set the bit, so the mask is 0x80000 before and after this press. Only
    // the key code and the pressed flag reveal it.
    EXPECT_EQ(send(modifierDown(rightOption, option)), swallow);
    // Left Option goes up while right is held: neither a press nor the end.
    EXPECT_EQ(send(modifierUp(leftOption, option)), pass);
    EXPECT_EQ(takeCalls(), QStringList{u"on Right"_qs});
    // Right Option goes up while left is held again: its own key ends the hold.
    send(modifierDown(leftOption, option));
    EXPECT_EQ(send(modifierUp(rightOption, option)), swallow);
    EXPECT_EQ(takeCalls(), QStringList{u"off Right"_qs});
}

TEST_F(GlobalHotkeyServiceTest, ModifierOnlyComboEndsWhenAnyOfItsModifiersGoesUp)
{
    bind({preset(u"CtrlAlt"_qs, {leftOption, control | option})});
    send(modifierDown(59, control));
    // Completes the combination: Control is already down, and the preset's own key brings the mask
    // to 0xC0000.
    EXPECT_EQ(send(modifierDown(leftOption, control | option)), swallow);
    // Key 59 isn't the preset's key, but its release drops the mask from 0xC0000 to 0x80000.
    // Control is then missing, which ends the hold.
    EXPECT_EQ(send(modifierUp(59, option)), swallow);
    EXPECT_EQ(takeCalls(), (QStringList{u"on CtrlAlt"_qs, u"off CtrlAlt"_qs}));
}

TEST_F(GlobalHotkeyServiceTest, FirstOfSameCombinationActsAndDisabledNeverActs)
{
    bind({preset(u"Off"_qs, {space, option}, HotkeyActivationMode::holdToTalk, false),
          preset(u"First"_qs, {space, option}), preset(u"Second"_qs, {space, option})});
    // Three presets share the combination, yet it is grabbed once. The disabled one is skipped
    // even though it comes first in the list.
    EXPECT_EQ(state->grabs, (QList<KeyCombo>{{space, option}, {escape, 0}}));
    send(down(space, option));
    send(up(space, option));
    EXPECT_EQ(takeCalls(), (QStringList{u"on First"_qs, u"off First"_qs}));
}

TEST_F(GlobalHotkeyServiceTest, KeyUpEndsEveryHeldPresetOfThatKeyInListOrder)
{
    const HotkeyPreset ctrl = preset(u"Ctrl"_qs, {space, control});
    const HotkeyPreset alt = preset(u"Alt"_qs, {space, option});
    bind({ctrl, alt});
    // Alt starts before Ctrl, the reverse of their order in the list, so the expected log below
    // can only come from list order and not from the order of activation.
    send(down(space, option));
    send(down(space, control));
    takeCalls();
    // One release ends both holds, and its empty mask shows that the key code alone decides.
    EXPECT_EQ(send(up(space, 0)), swallow);
    EXPECT_EQ(takeCalls(), (QStringList{u"off Ctrl"_qs, u"off Alt"_qs}));
}

TEST_F(GlobalHotkeyServiceTest, UpdateBindingsEndsOnlyDroppedPresets)
{
    const HotkeyPreset hold = preset(u"Hold"_qs, {space, option});
    HotkeyPreset toggle = preset(u"Toggle"_qs, {keyA, control}, HotkeyActivationMode::toggle);
    bind({hold, toggle});
    send(down(space, option));
    send(down(keyA, control));
    takeCalls();

    // The copy keeps the id, so the service sees the same preset with a new combination and keeps
    // it on. Hold is absent from the new list and is therefore ended.
    HotkeyPreset edited = toggle;
    edited.combo = {keyA, shift};
    service.updateBindings({edited}, {escape, 0});
    EXPECT_EQ(takeCalls(), QStringList{u"off Hold"_qs});
    EXPECT_EQ(state->grabs, (QList<KeyCombo>{{keyA, shift}, {escape, 0}}));
    // Still toggled on: the new combination switches it off.
    send(down(keyA, shift));
    EXPECT_EQ(takeCalls(), QStringList{u"off Toggle"_qs});
}

TEST_F(GlobalHotkeyServiceTest, StopEndsActivePresetsAndStartInstallsAgain)
{
    bind({preset(u"Hold"_qs, {space, option}), preset(u"Toggle"_qs, {keyA, control}, HotkeyActivationMode::toggle)});
    // bind() has already started the service; starting it again must not install a second time.
    service.start();
    EXPECT_EQ(state->installCount, 1);
    send(down(keyA, control));
    send(down(space, option));
    takeCalls();

    service.stop();
    EXPECT_FALSE(service.isActive());
    EXPECT_FALSE(state->installed);
    // Toggle was switched on first, but the presets are reported in list order. Both kinds end,
    // held and toggled.
    EXPECT_EQ(takeCalls(), (QStringList{u"off Hold"_qs, u"off Toggle"_qs}));

    service.start();
    EXPECT_TRUE(service.isActive());
    EXPECT_EQ(state->installCount, 2);
    // Two presets plus the cancel combination.
    EXPECT_EQ(state->grabs.size(), 3);
}

TEST_F(GlobalHotkeyServiceTest, ClearActiveStateForgetsWithoutCalls)
{
    bind({preset(u"Hold"_qs, {space, option})});
    send(down(space, option));
    takeCalls();
    service.clearActiveState();
    // With the hold forgotten, the release matches nothing and passes, and no late "off Hold"
    // follows.
    EXPECT_EQ(send(up(space, option)), pass);
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(GlobalHotkeyServiceTest, NoKeyboardThrowsTapCreationFailed)
{
    // The failure surfaces in start(), not in updateBindings(), which only hands over the presets
    // here.
    state->installFails = true;
    service.updateBindings({preset(u"Hold"_qs, {space, option})}, {escape, 0});
    try {
        service.start();
        FAIL() << "start() did not throw";
    } catch (const HotkeyError &error) {
        EXPECT_EQ(error.kind(), HotkeyError::Kind::tapCreationFailed);
        EXPECT_EQ(error.localizedDescription(),
                  u"Couldn't install the global hotkey. Grant Accessibility and Input Monitoring access in "
                  "your desktop's settings."_qs);
    }
    EXPECT_FALSE(service.isActive());
}

TEST_F(GlobalHotkeyServiceTest, TakenCombinationIsReportedAndOthersStillWork)
{
    state->taken = {{space, option}};
    service.updateBindings({preset(u"Dictate"_qs, {space, option}), preset(u"Other"_qs, {keyA, control})},
                           {escape, 0});
    // The second round shows that the error is raised on every start() while the combination stays
    // taken, although the backend is installed only once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            service.start();
            FAIL() << "start() did not throw";
        } catch (const HotkeyError &error) {
            EXPECT_EQ(error.kind(), HotkeyError::Kind::combinationUnavailable);
            EXPECT_TRUE(error.localizedDescription().contains(KeyCombo{space, option}.displayString()));
            EXPECT_EQ(error.localizedDescription(),
                      u"Another application already uses Alt+Space, so it can't start dictation. Record another on the "
                      "Hotkeys page, or free it in your desktop's keyboard settings; Quenvo takes it as soon as it's "
                      "free. On many desktops Alt+Space opens the window menu."_qs);
        }
    }
    // Unlike a failed install, a taken combination leaves the service running, so the other preset
    // still works.
    EXPECT_TRUE(service.isActive());
    EXPECT_EQ(state->installCount, 1);
    send(down(keyA, control));
    EXPECT_EQ(takeCalls(), QStringList{u"on Other"_qs});

    // Choosing another combination clears the error.
    state->taken.clear();
    service.updateBindings({preset(u"Dictate"_qs, {space, control})}, {escape, 0});
    EXPECT_NO_THROW(service.start());
}

TEST_F(GlobalHotkeyServiceTest, ATakenCombinationIsGrabbedOnceTheDesktopLetsGo)
{
    service.setRetryInterval(std::chrono::milliseconds(10));
    state->taken = {{space, option}};
    service.updateBindings({preset(u"Dictate"_qs, {space, option}), preset(u"Other"_qs, {keyA, control})},
                           {escape, 0});
    EXPECT_THROW(service.start(), HotkeyError);
    // Holds Other down, which blocks the retry from replacing the grabs.
    send(down(keyA, control));
    state->taken.clear(); // the desktop lets go
    // Leaves time for a 10 ms retry to fall due while the key is still held.
    QTest::qWait(50);
    EXPECT_FALSE(state->grabs.contains(KeyCombo{space, option})) << "grabs are not replaced under a held shortcut";

    // Ending the hold lets the retry go through; the wait below allows up to a second for it.
    send(up(keyA, control));
    EXPECT_TRUE(QTest::qWaitFor([&] { return state->grabs.contains(KeyCombo{space, option}); }, 1000));
    takeCalls();
    EXPECT_EQ(send(down(space, option)), swallow);
    EXPECT_EQ(takeCalls(), QStringList{u"on Dictate"_qs});
    // Nothing is taken any more, so start() has no error left to report.
    EXPECT_NO_THROW(service.start());
}

TEST_F(GlobalHotkeyServiceTest, ATakenCombinationIsTriedLessOftenTheLongerItStaysTaken)
{
    service.setRetryInterval(std::chrono::milliseconds(40));
    state->taken = {{space, option}};
    service.updateBindings({preset(u"Dictate"_qs, {space, option})}, {escape, 0});
    EXPECT_THROW(service.start(), HotkeyError);
    // Read after start(), so that the tries made by start() itself aren't counted.
    const int first = state->grabTries;
    // Tries after 40, 120, 280 and 600 ms: four within 700 ms, not seventeen.
    QTest::qWait(700);
    // The range around the expected four leaves room for timers that fire late on a busy machine.
    // A fixed 40 ms interval would give about 17 and fail.
    EXPECT_GE(state->grabTries - first, 3);
    EXPECT_LE(state->grabTries - first, 5);
    state->taken.clear();
    // The gap doubles each time, so after 600 ms the next try is due at about 1240 ms. This wait
    // runs to about 2200 ms and covers it.
    QTest::qWait(1500);
    EXPECT_TRUE(state->grabs.contains(KeyCombo{space, option}));
    const int settled = state->grabTries;
    QTest::qWait(300);
    EXPECT_EQ(state->grabTries, settled) << "nothing is tried once every combination is held";
}

TEST_F(GlobalHotkeyServiceTest, RecordingReportsPressesAndSwallowsEverything)
{
    bind({preset(u"Hold"_qs, {space, option})});
    QList<RecordedKeyEvent> recorded;
    service.beginRecording([&](const RecordedKeyEvent &e) { recorded.append(e); });
    EXPECT_TRUE(state->capturing);

    const QList<HotkeyBackendEvent> events{
        down(escape),
        up(escape),
        down(space, option),           // a preset's combination is only reported
        down(space, option, true),     // repeats are not reported
        modifierDown(rightOption, option),
        modifierUp(rightOption, 0),
        down(space, command | capsLock), // bits outside the four are dropped
    };
    for (const auto &event : events)
        EXPECT_EQ(send(event), swallow);
    EXPECT_TRUE(recorded.isEmpty()); // delivered later, on the main thread
    // Seven events give five records, since the release of Escape and the repeat of Space are left
    // out. It is an assertion because the loop below indexes all five.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.size() == 5; }));
    // A modifier is recorded on both press and release, with the mask after the change: option,
    // then 0. In the last entry 0x110000 is reduced to 0x100000.
    const QList<std::tuple<quint16, quint64, bool>> expected{
        {escape, 0, false}, {space, option, false}, {rightOption, option, true}, {rightOption, 0, true},
        {space, command, false}};
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorded[i].keyCode, std::get<0>(expected[i])) << i;
        EXPECT_EQ(recorded[i].modifierRawValue, std::get<1>(expected[i])) << i;
        EXPECT_EQ(recorded[i].isFlagsChanged, std::get<2>(expected[i])) << i;
    }
    // Option+Space was among the events, yet Hold didn't start: recording takes precedence over
    // the bindings.
    EXPECT_TRUE(takeCalls().isEmpty());

    service.endRecording();
    EXPECT_FALSE(state->capturing);
    EXPECT_EQ(send(down(space, option)), swallow);
    EXPECT_EQ(takeCalls(), QStringList{u"on Hold"_qs});
}

TEST_F(GlobalHotkeyServiceTest, RecordingInstallsWhenNeededAndTimesOut)
{
    service.setRecordingTimeout(std::chrono::milliseconds(50));
    service.beginRecording([](const RecordedKeyEvent &) {});
    // start() was never called here; beginRecording() installs the backend by itself.
    EXPECT_TRUE(service.isActive());
    EXPECT_TRUE(state->capturing);
    // Capturing ends through the 50 ms timeout, without a call to endRecording().
    EXPECT_TRUE(QTest::qWaitFor([&] { return !state->capturing; }, 2000));
    EXPECT_EQ(send(down(escape)), pass); // recording is over
}

TEST_F(GlobalHotkeyServiceTest, RecordingWithoutKeyboardLeavesServiceInactive)
{
    state->installFails = true;
    // The failed install must not throw out of beginRecording(), unlike start(); the caller only
    // sees that the service is inactive.
    service.beginRecording([](const RecordedKeyEvent &) {});
    EXPECT_FALSE(service.isActive());
}

} // namespace
