// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcut service on a real X server, driven by xdotool.
#include "Core/Contracts/HotkeyError.h"
#include "Support/TargetApp.h"
#include "Platform/Desktop/AppDeactivationMonitor.h"
#include "Platform/X11/X11ActiveAppTracker.h"
#include "Platform/X11/X11HotkeyBackend.h"
#include "Services/System/GlobalHotkeyService.h"

#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <mutex>

namespace {

// Exercises the shortcut service on a real X server. xdotool sends the keys, the service's
// callbacks note their reports in one list, and a focused Qt window notes the keys that get
// through to it. A test sets bindings, starts the service or a recording, sends keys and compares
// the two logs, which shows what was taken and what was passed on. The last test does without the
// fixture, as it needs a service on a display that has no server.
constexpr quint16 keyJ = 38, keyK = 40, keyL = 37, escape = 53, rightOption = 61;
// Bits of a modifier mask, joined with |: both together are 0xC0000. The option bit is what
// xdotool calls alt.
constexpr quint64 control = 0x40000, option = 0x80000;

/// The focused application: remembers the keys it receives.
class KeyLogWindow : public QWidget
{
public:
    // Grows for the whole test. A test that asks about the same key twice has to clear it in
    // between, or the old entry answers for the new one.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

// Each call makes a new id, so presets with equal names and keys are still different ones. To
// rebind the same preset, keep the object.
HotkeyPreset preset(const QString &name, KeyCombo combo, HotkeyActivationMode mode)
{
    HotkeyPreset p;
    p.id = QUuid::createUuid();
    p.name = name;
    p.combo = combo;
    p.activation = mode;
    return p;
}

// The assertion leaves only this helper: the failure is recorded, but the calling test goes on.
// The call blocks until xdotool has ended.
void xdotool(const QStringList &args)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << args.join(u' ').toStdString();
}

class X11GlobalHotkeyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp() also keeps the test body from running.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the headless desktop";
        window.setFocusPolicy(Qt::StrongFocus);
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        // The window must have the keyboard focus before any key is sent, or its log would stay
        // empty for the wrong reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.setFocus();
        service.setOnActivate([this](const HotkeyPreset &p) { record(u"on " + p.name); });
        service.setOnDeactivate([this](const HotkeyPreset &p) { record(u"off " + p.name); });
        service.setOnCancel([this] { record(QStringLiteral("cancel")); });
    }

    void record(const QString &call)
    {
        // Calls can arrive while the test's thread reads the list, so both sides take the lock.
        std::lock_guard lock(mutex);
        calls.append(call);
    }

    /// Waits until `count` calls arrived, then hands them over.
    QStringList takeCalls(int count)
    {
        // The result is ignored because a missing call shows up in the caller's comparison. With a
        // count of 0 this returns at once, and the wait below checks that nothing comes.
        [[maybe_unused]] bool arrived = QTest::qWaitFor([&] {
            std::lock_guard lock(mutex);
            return calls.size() >= count;
        });
        QTest::qWait(100); // room for a call that should not come
        std::lock_guard lock(mutex);
        // Leaves an empty list behind, so each check sees only the calls since the last one.
        return std::exchange(calls, {});
    }

    /// Types `key` and waits until the window got it, proving earlier keys were handled.
    bool windowReceives(const QString &key, int qtKey)
    {
        xdotool({QStringLiteral("key"), key});
        return QTest::qWaitFor([&] { return window.keys.contains(qtKey); });
    }

    // Before the service: its destructor still reports the presets it lets go.
    std::mutex mutex;
    QStringList calls;
    KeyLogWindow window;
    GlobalHotkeyService service;
};

TEST_F(X11GlobalHotkeyTest, HoldPresetFiresOnPressAndReleaseAndNeverReachesTheWindow)
{
    // The second argument is the cancel key with its modifiers, here Escape alone.
    service.updateBindings({preset(u"Hold"_qs, {keyJ, control | option}, HotkeyActivationMode::holdToTalk)},
                           {escape, 0});
    service.start();
    xdotool({u"keydown"_qs, u"ctrl+alt+j"_qs});
    EXPECT_EQ(takeCalls(1), QStringList{u"on Hold"_qs});
    // Ctrl and Alt go up first; releasing J still ends the hold.
    xdotool({u"keyup"_qs, u"ctrl+alt"_qs});
    EXPECT_TRUE(takeCalls(0).isEmpty());
    xdotool({u"keyup"_qs, u"j"_qs});
    EXPECT_EQ(takeCalls(1), QStringList{u"off Hold"_qs});
    ASSERT_TRUE(windowReceives(u"k"_qs, Qt::Key_K));
    EXPECT_FALSE(window.keys.contains(Qt::Key_J));
}

TEST_F(X11GlobalHotkeyTest, TogglePresetFiresOnTwoPresses)
{
    service.updateBindings({preset(u"Toggle"_qs, {keyK, control | option}, HotkeyActivationMode::toggle)},
                           {escape, 0});
    service.start();
    // "key" is a press and a release. One report per round shows that a toggle preset does not
    // react to the release.
    xdotool({u"key"_qs, u"ctrl+alt+k"_qs});
    EXPECT_EQ(takeCalls(1), QStringList{u"on Toggle"_qs});
    xdotool({u"key"_qs, u"ctrl+alt+k"_qs});
    EXPECT_EQ(takeCalls(1), QStringList{u"off Toggle"_qs});
}

TEST_F(X11GlobalHotkeyTest, CapsLockAndNumLockDoNotHideTheShortcut)
{
    service.updateBindings({preset(u"Toggle"_qs, {keyK, control | option}, HotkeyActivationMode::toggle)},
                           {escape, 0});
    service.start();
    // Lock keys are part of the modifier state, and an X key grab matches that state exactly. The
    // shortcut therefore has to be found with one lock on and with both.
    xdotool({u"key"_qs, u"Caps_Lock"_qs});
    xdotool({u"key"_qs, u"ctrl+alt+k"_qs});
    EXPECT_EQ(takeCalls(1), QStringList{u"on Toggle"_qs});
    xdotool({u"key"_qs, u"Num_Lock"_qs});
    xdotool({u"key"_qs, u"ctrl+alt+k"_qs});
    EXPECT_EQ(takeCalls(1), QStringList{u"off Toggle"_qs});
    // The server keeps the lock state beyond this test, so both are switched off again for the
    // tests that follow.
    xdotool({u"key"_qs, u"Caps_Lock"_qs});
    xdotool({u"key"_qs, u"Num_Lock"_qs});
}

TEST_F(X11GlobalHotkeyTest, CancelKeyActsOnlyWhileAPresetIsActiveAndEnabled)
{
    const QList<HotkeyPreset> presets{preset(u"Toggle"_qs, {keyK, control | option}, HotkeyActivationMode::toggle)};
    service.updateBindings(presets, {escape, 0});
    service.start();
    // Nothing active: Escape is handed on to the focused window.
    ASSERT_TRUE(windowReceives(u"Escape"_qs, Qt::Key_Escape));
    // Removes the Escape just received, so the check after the cancel sees only a new one.
    window.keys.clear();

    xdotool({u"key"_qs, u"ctrl+alt+k"_qs});
    xdotool({u"key"_qs, u"Escape"_qs});
    EXPECT_EQ(takeCalls(2), (QStringList{u"on Toggle"_qs, u"cancel"_qs}));
    ASSERT_TRUE(windowReceives(u"a"_qs, Qt::Key_A));
    EXPECT_FALSE(window.keys.contains(Qt::Key_Escape));

    // Cancel key switched off: Escape reaches the window even during a session.
    service.updateBindings(presets, {0xFFFF, 0});
    // Reports "on" again: the cancelled session no longer counts, or this press would have ended
    // it with "off".
    xdotool({u"key"_qs, u"ctrl+alt+k"_qs});
    EXPECT_EQ(takeCalls(1), QStringList{u"on Toggle"_qs});
    ASSERT_TRUE(windowReceives(u"Escape"_qs, Qt::Key_Escape));
    EXPECT_TRUE(takeCalls(0).isEmpty());
}

TEST_F(X11GlobalHotkeyTest, ModifierOnlyHoldOfRightAlt)
{
    // The key is itself a modifier, so the combination names the key and also the bit that it
    // sets.
    service.updateBindings({preset(u"Right"_qs, {rightOption, option}, HotkeyActivationMode::holdToTalk)},
                           {escape, 0});
    service.start();
    // xdotool takes a number as an X key code; 108 is the key that the service knows as
    // rightOption.
    xdotool({u"keydown"_qs, u"108"_qs});
    EXPECT_EQ(takeCalls(1), QStringList{u"on Right"_qs});
    xdotool({u"keyup"_qs, u"108"_qs});
    EXPECT_EQ(takeCalls(1), QStringList{u"off Right"_qs});
}

TEST_F(X11GlobalHotkeyTest, CombinationTakenByAnotherClientIsAnErrorNotACrash)
{
    X11HotkeyBackend otherClient;
    QString reason;
    ASSERT_TRUE(otherClient.install([](const HotkeyBackendEvent &) { return HotkeyDisposition::pass; }, &reason));
    // Returns the combinations that could not be taken, so an empty list means the grab worked. X
    // gives a combination to one client at a time, so the service's own attempt below has to fail.
    ASSERT_TRUE(otherClient.setGrabs({{keyL, control | option}}).isEmpty());

    service.updateBindings({preset(u"Taken"_qs, {keyL, control | option}, HotkeyActivationMode::holdToTalk),
                            preset(u"Free"_qs, {keyJ, control | option}, HotkeyActivationMode::holdToTalk)},
                           {escape, 0});
    try {
        service.start();
        FAIL() << "start() did not throw";
    } catch (const HotkeyError &error) {
        EXPECT_EQ(error.kind(), HotkeyError::Kind::combinationUnavailable);
        // Only the taken combination is named, although two were asked for.
        EXPECT_EQ(error.combos(), (QList<KeyCombo>{{keyL, control | option}}));
        EXPECT_TRUE(error.localizedDescription().startsWith(u"Another application already uses Ctrl+Alt+L,"_qs));
    }
    // The exception does not undo the start: the preset that could be grabbed works, as the next
    // key shows.
    EXPECT_TRUE(service.isActive());
    xdotool({u"key"_qs, u"ctrl+alt+j"_qs});
    EXPECT_EQ(takeCalls(2), (QStringList{u"on Free"_qs, u"off Free"_qs}));

    // The pages follow the taken list; it empties once the other client lets go.
    int announced = 0;
    service.setOnAvailabilityChanged([&] { ++announced; });
    EXPECT_EQ(service.unavailableCombos(), (QList<KeyCombo>{{keyL, control | option}}));
    otherClient.uninstall();
    // A short interval, so the next attempt to take the combination comes soon after the other
    // client has let go.
    service.setRetryInterval(std::chrono::milliseconds(100));
    service.updateBindings({preset(u"Taken"_qs, {keyL, control | option}, HotkeyActivationMode::holdToTalk)},
                           {escape, 0});
    EXPECT_TRUE(QTest::qWaitFor([&] { return announced > 0; }));
    EXPECT_TRUE(service.unavailableCombos().isEmpty());
}

TEST_F(X11GlobalHotkeyTest, RecordingKeepsTheApplicationActiveUntilAClickInAnotherWindow)
{
    TargetApp other;
    ASSERT_TRUE(other.start(TargetApp::pasteTargetPath()));
    // The other program came to the front when it started, so the focus has to be brought back
    // before the monitor begins.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    X11ActiveAppTracker tracker;
    AppDeactivationMonitor outsideClicks(tracker);
    int ended = 0;
    outsideClicks.start([&] { ++ended; });

    // The recording takes the whole keyboard: our window loses the X focus
    // to the grab, which must not count as the user leaving.
    service.updateBindings({}, {escape, 0});
    service.beginRecording([](const RecordedKeyEvent &) {});
    ASSERT_TRUE(service.isActive());
    // Gives the monitor time to react to the lost focus, so that a wrong report would be counted.
    QTest::qWait(600);
    EXPECT_EQ(ended, 0);

    QProcess search;
    search.start(u"xdotool"_qs, {u"search"_qs, u"--onlyvisible"_qs, u"--pid"_qs, QString::number(other.pid())});
    ASSERT_TRUE(search.waitForFinished(5000));
    // xdotool prints one window id per line; the first is enough. No match leaves an empty string,
    // which the assertion below catches.
    const QString otherWindow = QString::fromLatin1(search.readAllStandardOutput()).split(u'\n').value(0).trimmed();
    ASSERT_FALSE(otherWindow.isEmpty());
    // The position counts from the corner of the other window, so the click lands inside it
    // wherever it stands.
    xdotool({u"mousemove"_qs, u"--window"_qs, otherWindow, u"30"_qs, u"30"_qs, u"click"_qs, u"1"_qs});
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended > 0; }, 3000));
    service.endRecording();
}

TEST_F(X11GlobalHotkeyTest, RecordingReportsEscapeAndTimesOut)
{
    service.updateBindings({}, {escape, 0});
    service.setRecordingTimeout(std::chrono::milliseconds(1500));
    QList<RecordedKeyEvent> recorded;
    service.beginRecording([&](const RecordedKeyEvent &e) { recorded.append(e); });
    ASSERT_TRUE(service.isActive());

    xdotool({u"key"_qs, u"Escape"_qs});
    xdotool({u"key"_qs, u"108"_qs});
    // Caps Lock is a change of state, which the recorder ignores, not a key.
    xdotool({u"key"_qs, u"Caps_Lock"_qs, u"Caps_Lock"_qs});
    // Seven events: one for Escape, two for the press and release of the right Alt key, and four
    // for the two strokes of Caps Lock.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.size() >= 7; }));
    QTest::qWait(100);
    // Taken after the pause, so a late event is part of it. The last check compares with this
    // number.
    const qsizetype count = recorded.size();
    for (qsizetype i = 3; i < count; ++i) {
        EXPECT_EQ(recorded[i].keyCode, 57);
        EXPECT_TRUE(recorded[i].isFlagsChanged);
    }
    EXPECT_EQ(recorded[0].keyCode, escape);
    EXPECT_EQ(recorded[0].modifierRawValue, 0U);
    EXPECT_FALSE(recorded[0].isFlagsChanged);
    EXPECT_EQ(recorded[1].keyCode, rightOption);
    // On the press the modifier's own bit is already set; on its release, the next event, the mask
    // is back to 0.
    EXPECT_EQ(recorded[1].modifierRawValue, option);
    EXPECT_TRUE(recorded[1].isFlagsChanged);
    EXPECT_EQ(recorded[2].modifierRawValue, 0U);
    // During a recording even Escape goes to the recorder and not to the focused window.
    EXPECT_FALSE(window.keys.contains(Qt::Key_Escape));

    // After the time-out the keyboard belongs to the applications again.
    QTest::qWait(1600);
    ASSERT_TRUE(windowReceives(u"b"_qs, Qt::Key_B));
    // The key typed after the time-out went to the window and added nothing to the recording.
    EXPECT_EQ(recorded.size(), count);
}

} // namespace

TEST(X11GlobalHotkeyService, WithoutAnXServerTheErrorSaysSoInsteadOfAskingForPermissions)
{
    GlobalHotkeyService service(std::make_unique<X11HotkeyBackend>(u":4242"_qs)); // no server there
    try {
        service.start();
        FAIL() << "start() did not throw";
    } catch (const HotkeyError &error) {
        // A different kind than for a taken combination, so a caller can tell a missing server
        // from a conflict.
        EXPECT_EQ(error.kind(), HotkeyError::Kind::tapCreationFailed);
        EXPECT_TRUE(error.localizedDescription().contains(u"no X server is available"_qs))
            << error.localizedDescription().toStdString();
        EXPECT_FALSE(error.localizedDescription().contains(u"Grant"_qs));
    }
    // Unlike with a taken combination, nothing could be grabbed here, so the service stays
    // inactive after the exception.
    EXPECT_FALSE(service.isActive());
}
