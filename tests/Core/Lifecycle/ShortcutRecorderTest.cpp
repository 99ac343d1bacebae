// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a shortcut: the capture rules, the ways a recording ends, and the
// refusal when the key watch is not running.
#include "LifecycleFixture.h"

#include "Core/Lifecycle/ShortcutRecorder.h"
#include "Core/Settings/SettingsStore.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Feeds key events to a ShortcutRecorder and checks which combinations it commits and how a
// recording ends. begin() makes the recorder install a handler in the fake hotkey service, press()
// calls that handler as the service would, and a commit comes back through the callback into
// committed. The host's recordingTarget names the running recording; a commit, end(), an outside
// click, ten seconds without a combination or a second begin() for the same target clears it.
constexpr quint64 shift = KeyCombo::shift, control = KeyCombo::control, option = KeyCombo::option,
                  command = KeyCombo::command;

// The last field marks a modifier change. mods holds the modifiers still down after the event, so
// releasing the only one is its key with 0.
RecordedKeyEvent flags(quint16 key, quint64 mods)
{
    return {key, mods, true};
}

RecordedKeyEvent keyDown(quint16 key, quint64 mods = 0)
{
    return {key, mods, false};
}

} // namespace

class ShortcutRecorderTest : public ::testing::Test
{
protected:
    // begin() refuses to record while the key watch is inactive, so the tests start with it
    // active.
    void SetUp() override { world.hotkeys->active = true; }

    void begin(const QString &target = u"primary"_s)
    {
        recorder.begin(target, [this](const KeyCombo &combo) { committed.append(combo); });
    }
    void press(const RecordedKeyEvent &event)
    {
        // The service calls a copy: ending the recording inside may drop its own.
        auto handler = world.hotkeys->recording;
        handler(event);
    }

    LifecycleWorld world;
    std::shared_ptr<FakeClickMonitor> clicks = std::make_shared<FakeClickMonitor>();
    // Constructed from world and clicks, which therefore have to be declared above it.
    ShortcutRecorder recorder{world.hotkeys, world.host, world.clock, clicks};
    QList<KeyCombo> committed;
};

TEST_F(ShortcutRecorderTest, CaptureRules)
{
    struct Case {
        const char *name;
        QList<RecordedKeyEvent> events;
        std::optional<KeyCombo> combo;
    };
    // A lone modifier is committed on its release, because a key may still follow the press: in
    // the first case Cmd and Shift go down without a commit until D arrives. Once two modifiers
    // were held, releasing them commits nothing. The last case carries two bits besides control,
    // and neither reaches the combination.
    const Case cases[] = {
        {"Cmd+Shift+D", {flags(55, command), flags(56, command | shift), keyDown(2, command | shift)},
         KeyCombo{2, command | shift}},
        {"right Option alone", {flags(61, option), flags(61, 0)}, KeyCombo{61, option}},
        {"left Control alone", {flags(59, control), flags(59, 0)}, KeyCombo{59, control}},
        {"two modifiers released", {flags(56, shift), flags(55, shift | command), flags(56, command), flags(55, 0)},
         std::nullopt},
        {"Esc", {keyDown(53)}, KeyCombo{53, 0}},
        {"Caps Lock alone", {flags(57, 0x10000), flags(57, 0)}, std::nullopt},
        {"Caps Lock bit dropped", {keyDown(0, control | 0x10000 | 0x800000)}, KeyCombo{0, control}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        committed.clear();
        begin();
        for (const RecordedKeyEvent &event : c.events)
            press(event);
        if (c.combo) {
            EXPECT_EQ(committed, QList<KeyCombo>{*c.combo});
            EXPECT_EQ(world.host.recordingTarget, std::nullopt);
            EXPECT_FALSE(world.hotkeys->recording) << "the shortcuts work again";
        } else {
            EXPECT_TRUE(committed.isEmpty());
            EXPECT_EQ(world.host.recordingTarget, u"primary"_s) << "the recording goes on";
            // These cases leave the recording running. Without this call the next begin(), which
            // uses the same target, would only stop it.
            recorder.end();
        }
    }
}

TEST_F(ShortcutRecorderTest, StartingLogsAndClearsTheHint)
{
    // Created before begin(), so that the start message is captured too.
    LogCapture log;
    begin(u"cancel"_s);
    EXPECT_EQ(world.host.recordingTarget, u"cancel"_s);
    EXPECT_EQ(world.host.recordingHint, std::nullopt);
    press(keyDown(49, option));
    // The modifiers are logged as a decimal number: 524288 is the option mask passed above.
    EXPECT_EQ(log.messages(), (QStringList{u"Shortcut recording started (target cancel)."_s,
                                           u"Captured key 49 mods 524288 flagsChanged false."_s,
                                           u"Shortcut recording ended."_s}));
}

TEST_F(ShortcutRecorderTest, TenSecondsWithoutACombinationEndTheRecording)
{
    LogCapture log;
    begin();
    press(flags(56, shift)); // a held modifier is no combination
    // Stops 1 ms short of the ten seconds; the 10 ms that follow carry the clock past them.
    world.advance(9999ms, 1ms * 333);
    EXPECT_EQ(world.host.recordingTarget, u"primary"_s);
    world.advance(10ms);
    EXPECT_EQ(world.host.recordingTarget, std::nullopt);
    EXPECT_TRUE(committed.isEmpty());
    EXPECT_TRUE(log.messages().contains(u"Shortcut recording timed out (no combo pressed)."_s));
    EXPECT_FALSE(world.hotkeys->recording);
}

TEST_F(ShortcutRecorderTest, ACommitOrEndStopsTheTimeout)
{
    begin();
    press(keyDown(2));
    begin(u"second"_s);
    // The two waits add up to 18 s. A timeout left over from either earlier recording would be due
    // at 10 s, one second into the third, whose own is due at 19 s.
    world.advance(9s, 1s);
    recorder.end();
    begin(u"third"_s);
    world.advance(9s, 1s);
    EXPECT_EQ(world.host.recordingTarget, u"third"_s) << "an earlier recording's timeout never fires";
}

TEST_F(ShortcutRecorderTest, AnOutsideClickEndsTheRecordingWithoutCommit)
{
    begin();
    // Copied before the click, because ending the recording clears the service's handler; the copy
    // stands for an event already on its way.
    auto handler = world.hotkeys->recording;
    clicks->click();
    EXPECT_EQ(world.host.recordingTarget, std::nullopt);
    EXPECT_FALSE(clicks->handler) << "the monitor is removed";
    handler(keyDown(2));
    EXPECT_TRUE(committed.isEmpty());
}

TEST_F(ShortcutRecorderTest, TheRecorderActivatedTwiceStopsAndAnotherTargetTakesOver)
{
    begin(u"a"_s);
    begin(u"a"_s);
    EXPECT_EQ(world.host.recordingTarget, std::nullopt);
    EXPECT_FALSE(world.hotkeys->recording);

    begin(u"a"_s);
    begin(u"b"_s);
    EXPECT_EQ(world.host.recordingTarget, u"b"_s);
    press(keyDown(11));
    // Both callbacks append to the same list, so a commit that also reached the first one would
    // make the size 2.
    EXPECT_EQ(committed.size(), 1) << "only the new recorder's callback receives the combination";
}

TEST_F(ShortcutRecorderTest, AnInactiveKeyWatchRefusesWithABanner)
{
    world.hotkeys->active = false;
    LogCapture log;
    begin();
    EXPECT_EQ(world.host.recordingTarget, std::nullopt);
    EXPECT_FALSE(world.hotkeys->recording);
    EXPECT_EQ(world.host.banners, QStringList{u"Couldn't record a shortcut. Grant Accessibility and Input Monitoring "
                                              "in your desktop's settings."_s});
    EXPECT_TRUE(log.messages().contains(
        u"Shortcut recording aborted — hotkey tap not active (missing Accessibility/Input Monitoring)."_s));
    // The refusal comes before the click monitor is started, so there is nothing to take down
    // again.
    EXPECT_EQ(clicks->starts, 0);
}

TEST_F(ShortcutRecorderTest, EventsAfterTheEndAndEndWithoutRecordingAreIgnored)
{
    recorder.end(); // nothing runs: no call to the service
    begin();
    auto handler = world.hotkeys->recording;
    recorder.end();
    handler(keyDown(2));
    EXPECT_TRUE(committed.isEmpty());
}
