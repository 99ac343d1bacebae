// SPDX-License-Identifier: GPL-3.0-or-later
// The insertion roads against fake desktop layers.
#include "Platform/AtSpi/FakeFocusInspector.h"
#include "Platform/Desktop/FakeClipboard.h"
#include "Platform/Desktop/FakeActiveAppTracker.h"
#include "Platform/Desktop/FakeKeySynth.h"
#include "Services/System/ClipboardPasteInsertionService.h"
#include "Core/Runtime/VirtualClock.h"

#include <QCoroTask>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives the insertion service on fake desktop layers and a virtual clock, so pasting, waiting and
// restoring are checked without a desktop or real delays. The fixture hands the fakes to the
// service and keeps raw pointers to them; a test sets their state, inserts, moves the clock and
// reads back what the fakes recorded. Both selections start with known contents, so a restore
// shows as a return to those values. The usual order is insert, advance, check, because a restore
// comes due by the clock that the test moves.
constexpr double restoreDelay = 1.5; // seconds
// One millisecond past restoreDelay: 1.5 s is 1500 ms, so after an advance of 1501 ms a restore
// that was due has had its turn.
constexpr auto pastDelay = std::chrono::milliseconds(1501);

// Two formats, so comparing with this snapshot after a restore also proves that the HTML came back
// and not just the plain text.
const ClipboardSnapshot userContents{{{u"text/plain"_s, "user text"}, {u"text/html"_s, "<i>user</i> text"}}, false};
// Differs from userContents so that a restore that mixed up the two selections would fail the
// comparison.
const ClipboardSnapshot userSelection{{{u"text/plain"_s, "selected words"}}, false};

// The service owns the fakes, so the raw pointers hold only as long as the service built in the
// constructor lives. A test that replaces m_service must not use them afterwards.
class ClipboardPasteInsertionServiceTest : public ::testing::Test
{
protected:
    ClipboardPasteInsertionServiceTest()
    {
        // The default target is an ordinary application and no terminal, so it is pasted into with
        // Ctrl+V. Its pid is the one the focus inspector should be asked about.
        AppIdentity editor;
        editor.pid = 4242;
        editor.wmClass = u"kate"_s;
        editor.displayName = u"Kate"_s;
        auto tracker = std::make_unique<FakeActiveAppTracker>();
        tracker->active = editor;
        auto focus = std::make_unique<FakeFocusInspector>();
        auto clipboard = std::make_unique<FakeClipboard>();
        clipboard->contents = userContents;
        auto primary = std::make_unique<FakeClipboard>();
        primary->contents = userSelection;
        auto keys = std::make_unique<FakeKeySynth>();
        // The pointers have to be taken before the moves below, which leave the local unique_ptrs
        // null.
        m_tracker = tracker.get();
        m_focus = focus.get();
        m_clipboard = clipboard.get();
        m_primary = primary.get();
        m_keys = keys.get();
        // Clipboard and primary selection have the same type here, so only the argument order
        // tells them apart; swapping them would still compile.
        m_service = std::make_unique<ClipboardPasteInsertionService>(std::move(tracker), std::move(focus), std::move(clipboard),
                                                         std::move(primary), std::move(keys), restoreDelay, m_clock);
    }

    // Blocks until the coroutine is done. A test that has to act while an insertion is still under
    // way calls m_service->insert() itself and keeps the task.
    InsertionOutcome insert(const QString &text, InsertMode mode)
    {
        return QCoro::waitFor(m_service->insert(text, mode));
    }

    // Replaces the whole identity, so the pid falls back to its default. The window class is what
    // makes the service pick one chord or another.
    void focusWindowOf(const char *wmClass)
    {
        AppIdentity app;
        app.windowId = 9;
        app.wmClass = QString::fromUtf8(wmClass);
        m_tracker->active = app;
    }

    // Declared before m_service and therefore destroyed after it, since the service runs on this
    // clock.
    VirtualClock m_clock;
    FakeActiveAppTracker *m_tracker;
    FakeFocusInspector *m_focus;
    FakeClipboard *m_clipboard;
    FakeClipboard *m_primary;
    FakeKeySynth *m_keys;
    std::unique_ptr<ClipboardPasteInsertionService> m_service;
};

} // namespace

TEST_F(ClipboardPasteInsertionServiceTest, EmptyTextTouchesNothingInAnyMode)
{
    for (InsertMode mode : {InsertMode::directInsert, InsertMode::clipboard, InsertMode::both}) {
        // The braces give a null string, the literal below an empty one that is not null. Both
        // must end early, and the outcome is still a success.
        EXPECT_EQ(insert({}, mode), InsertionOutcome::insertedAtCursor());
        EXPECT_EQ(insert(u""_s, mode), InsertionOutcome::insertedAtCursor());
    }
    EXPECT_EQ(m_clipboard->count, 0u);
    EXPECT_EQ(m_clipboard->snapshots, 0);
    EXPECT_TRUE(m_keys->chords.isEmpty());
    EXPECT_TRUE(m_focus->askedPids.isEmpty());
    EXPECT_EQ(insert(u" \n"_s, InsertMode::clipboard), InsertionOutcome::copiedToClipboard()); // blanks are text
}

TEST_F(ClipboardPasteInsertionServiceTest, DirectInsertPastesThenGivesTheClipboardBack)
{
    EXPECT_EQ(insert(u"hello world"_s, InsertMode::directInsert), InsertionOutcome::pastedViaClipboard());
    // The password check concerns the process that will get the paste, and it is made once per
    // insertion.
    EXPECT_EQ(m_focus->askedPids, QList<qint64>{4242});
    EXPECT_EQ(m_keys->chords, QList<PasteChord>{PasteChord::ctrlV});
    EXPECT_EQ(m_clipboard->text(), u"hello world"_s);
    EXPECT_TRUE(m_clipboard->transient); // clipboard managers keep no copy
    // 1499 ms and then 1 ms pin the restore to exactly 1500 ms: a restore that came early would
    // fail the first check, a late one the second.
    m_clock.advance(std::chrono::milliseconds(1499));
    EXPECT_EQ(m_clipboard->text(), u"hello world"_s);
    m_clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(m_clipboard->contents, userContents);
}

TEST_F(ClipboardPasteInsertionServiceTest, BothPastesAndLeavesTheTextAsAnOrdinaryCopy)
{
    EXPECT_EQ(insert(u"keep me"_s, InsertMode::both), InsertionOutcome::pastedViaClipboard());
    EXPECT_EQ(m_keys->chords.size(), 1);
    // The time at which a borrowed clipboard would be given back has passed, so the text still
    // being there proves that no restore was pending.
    m_clock.advance(pastDelay);
    EXPECT_EQ(m_clipboard->text(), u"keep me"_s);
    EXPECT_FALSE(m_clipboard->transient);
    EXPECT_EQ(m_clipboard->restores, 0);
}

TEST_F(ClipboardPasteInsertionServiceTest, ClipboardModeOnlyCopiesAndReportsAFailedWrite)
{
    m_focus->answer = FocusSecurity::secure; // this mode makes no password-field test
    EXPECT_EQ(insert(u"copied"_s, InsertMode::clipboard), InsertionOutcome::copiedToClipboard());
    EXPECT_EQ(m_clipboard->text(), u"copied"_s);
    EXPECT_FALSE(m_clipboard->transient);
    EXPECT_TRUE(m_keys->chords.isEmpty());
    EXPECT_TRUE(m_focus->askedPids.isEmpty());

    // The same text is already on the clipboard from the first call, so the failure has to come
    // from the write itself and not from a look at the contents.
    m_clipboard->failWrites = true;
    EXPECT_EQ(insert(u"copied"_s, InsertMode::clipboard), InsertionOutcome::failed(u"Couldn't write to the clipboard."_s));
}

TEST_F(ClipboardPasteInsertionServiceTest, PasswordFieldsAreRefusedWithoutTouchingTheClipboard)
{
    m_focus->answer = FocusSecurity::secure;
    // Clipboard mode is left out, since it makes no password-field test.
    for (InsertMode mode : {InsertMode::directInsert, InsertMode::both})
        EXPECT_EQ(insert(u"hunter2"_s, mode), InsertionOutcome::blockedSecureField());
    // Checked next to the contents because the contents alone would also look right after a write
    // that was undone again.
    EXPECT_EQ(m_clipboard->count, 0u);
    EXPECT_EQ(m_clipboard->contents, userContents);
    EXPECT_TRUE(m_keys->chords.isEmpty());

    m_focus->answer = FocusSecurity::unknown; // accessibility blind: cannot refuse
    EXPECT_EQ(insert(u"text"_s, InsertMode::directInsert), InsertionOutcome::pastedViaClipboard());
}

TEST_F(ClipboardPasteInsertionServiceTest, ACopyMadeDuringTheDelaySurvives)
{
    ASSERT_EQ(insert(u"dictated"_s, InsertMode::directInsert), InsertionOutcome::pastedViaClipboard());
    // Stands for another application's copy. The pending restore has to notice that the clipboard
    // no longer holds the service's own text and stand down, or it would overwrite the newer copy.
    m_clipboard->foreignCopy(u"the user's new copy"_s);
    m_clock.advance(pastDelay);
    EXPECT_EQ(m_clipboard->text(), u"the user's new copy"_s);
    EXPECT_EQ(m_clipboard->restores, 0);
}

TEST_F(ClipboardPasteInsertionServiceTest, TwoQuickPastesStillGiveBackTheUsersContents)
{
    ASSERT_EQ(insert(u"first"_s, InsertMode::directInsert), InsertionOutcome::pastedViaClipboard());
    // Comes before any advance, so "first" is still on the clipboard. A new snapshot here would
    // save "first" as the user's contents and later give that back.
    ASSERT_EQ(insert(u"second"_s, InsertMode::directInsert), InsertionOutcome::pastedViaClipboard());
    EXPECT_EQ(m_clipboard->snapshots, 1); // the second paste reuses the first one's saved contents
    m_clock.advance(pastDelay);
    EXPECT_EQ(m_clipboard->contents, userContents);
    EXPECT_EQ(m_clipboard->restores, 1);
}

TEST_F(ClipboardPasteInsertionServiceTest, WithoutKeySynthesisTheTextStaysOnTheClipboard)
{
    // Two ways to end without a paste: key synthesis is not there at all, or it is there and the
    // chord fails. In both the text has to stay, so that the user can paste it by hand.
    struct Case {
        bool available, succeeds;
    } cases[] = {{false, false}, {true, false}};
    for (const Case &c : cases) {
        m_keys->available = c.available;
        m_keys->succeeds = c.succeeds;
        EXPECT_EQ(insert(u"no keys"_s, InsertMode::directInsert), InsertionOutcome::copiedToClipboard());
        m_clock.advance(pastDelay);
        EXPECT_EQ(m_clipboard->text(), u"no keys"_s);
        // Text that is meant to stay must lose the mark that a borrowed clipboard carries.
        EXPECT_FALSE(m_clipboard->transient);
        EXPECT_EQ(m_clipboard->restores, 0);
    }
}

TEST_F(ClipboardPasteInsertionServiceTest, AFailedWriteOnThePasteRoadIsAFailureAndRestores)
{
    m_clipboard->failWrites = true;
    EXPECT_EQ(insert(u"text"_s, InsertMode::directInsert), InsertionOutcome::failed(u"Couldn't write to the clipboard."_s));
    // A chord after a failed write would paste the user's old contents into the target.
    EXPECT_TRUE(m_keys->chords.isEmpty());
    EXPECT_EQ(m_clipboard->contents, userContents);
}

TEST_F(ClipboardPasteInsertionServiceTest, EachTerminalFamilyPastesItsOwnWay)
{
    focusWindowOf("kitty");
    EXPECT_EQ(insert(u"ls"_s, InsertMode::directInsert), InsertionOutcome::pastedViaClipboard());
    EXPECT_EQ(m_keys->chords.last(), PasteChord::ctrlShiftV);
    // This terminal pastes from the clipboard, so the primary selection needs no write and keeps
    // the user's selection.
    EXPECT_EQ(m_primary->writes, 0);

    // The xterm family pastes the primary selection: both selections hold
    // the text, and both come back.
    m_clock.advance(pastDelay);
    focusWindowOf("XTerm");
    EXPECT_EQ(insert(u"make"_s, InsertMode::directInsert), InsertionOutcome::pastedViaClipboard());
    EXPECT_EQ(m_keys->chords.last(), PasteChord::shiftInsert);
    EXPECT_EQ(m_primary->text(), u"make"_s);
    EXPECT_EQ(m_clipboard->text(), u"make"_s);
    m_clock.advance(pastDelay);
    EXPECT_EQ(m_primary->contents, userSelection);
    EXPECT_EQ(m_clipboard->contents, userContents);
}

TEST_F(ClipboardPasteInsertionServiceTest, AWindowThatCannotBeToldLeavesTheTextOnTheClipboard)
{
    AppIdentity nameless; // no WM_CLASS, no desktop entry
    nameless.windowId = 7;
    // A window without a name, then no active window at all. Without a class no chord can be
    // chosen: kate takes Ctrl+V, kitty Ctrl+Shift+V and XTerm Shift+Insert. So none is sent.
    for (const std::optional<AppIdentity> &target : {std::optional(nameless), std::optional<AppIdentity>()}) {
        m_tracker->active = target;
        EXPECT_EQ(insert(u"words"_s, InsertMode::directInsert), InsertionOutcome::copiedToClipboard());
        EXPECT_TRUE(m_keys->chords.isEmpty());
        m_clock.advance(pastDelay);
        EXPECT_EQ(m_clipboard->text(), u"words"_s);
        EXPECT_FALSE(m_clipboard->transient);
    }
}

TEST_F(ClipboardPasteInsertionServiceTest, APasteWaitsUntilTheUserLetsGoOfHeldKeys)
{
    m_keys->keyDown = true; // the shortcut is held again for the next dictation
    // Not through the fixture's insert(), which would block on the held key before the test could
    // move the clock.
    auto task = m_service->insert(u"first"_s, InsertMode::directInsert);
    // Five seconds pass without a chord, so keyReleasePatience has to be longer than that.
    m_clock.advance(std::chrono::seconds(5));
    EXPECT_TRUE(m_keys->chords.isEmpty());
    EXPECT_EQ(m_clipboard->contents, userContents) << "the clipboard is borrowed only for the paste";
    m_keys->keyDown = false;
    // The release has to be noticed within 20 ms of clock time.
    m_clock.advance(std::chrono::milliseconds(20));
    EXPECT_EQ(QCoro::waitFor(std::move(task)), InsertionOutcome::pastedViaClipboard());
    EXPECT_EQ(m_keys->chords.size(), 1);

    // A key that never comes up delays the paste, but does not lose it.
    m_keys->keyDown = true;
    auto stuck = m_service->insert(u"second"_s, InsertMode::directInsert);
    // The key is still down, so it is the end of the patience that lets this paste go ahead.
    m_clock.advance(ClipboardPasteInsertionService::keyReleasePatience);
    EXPECT_EQ(QCoro::waitFor(std::move(stuck)), InsertionOutcome::pastedViaClipboard());
}

TEST_F(ClipboardPasteInsertionServiceTest, TheChordWaitsUntilTheDesktopOffersEveryWrittenSelection)
{
    // A compositor that hands XWayland's selections on to its Wayland
    // applications a moment after each write.
    using namespace std::chrono_literals;
    m_clipboard->offerDelay = 30ms;
    m_primary->offerDelay = 30ms;
    bool offeredAtChord = false;
    // Sampled at the moment of the chord. After insert() has returned, the selections could be on
    // offer even if the chord had come too early.
    m_keys->onPaste = [&](PasteChord) { offeredAtChord = m_clipboard->offered && m_primary->offered; };
    const struct {
        const char *window;
        InsertMode mode;
        bool primaryToo;
    } cases[] = {
        {"kate", InsertMode::directInsert, false},
        {"kate", InsertMode::both, false}, // the text stays: written, not borrowed
        {"XTerm", InsertMode::directInsert, true},
    };
    for (const auto &paste : cases) {
        SCOPED_TRACE(paste.window);
        focusWindowOf(paste.window);
        // For kate this starts as true and stays so, as the primary selection is not written. For
        // XTerm it starts as false, and only a write that was waited for can make it true before
        // the chord.
        m_primary->offered = !paste.primaryToo; // untouched unless written
        offeredAtChord = false;
        EXPECT_EQ(insert(u"words"_s, paste.mode), InsertionOutcome::pastedViaClipboard());
        EXPECT_TRUE(offeredAtChord);
        EXPECT_EQ(m_clipboard->lastPatience, ClipboardPasteInsertionService::handOverPatience);
        m_clock.advance(pastDelay);
    }

    // A desktop that never takes it still gets the chord once the patience
    // is over: the text is on the clipboard for it either way.
    focusWindowOf("kate");
    m_clipboard->offerInTime = false;
    // The cases above have already sent three chords, so the check below is relative to this
    // number.
    const int chords = m_keys->chords.size();
    EXPECT_EQ(insert(u"late"_s, InsertMode::directInsert), InsertionOutcome::pastedViaClipboard());
    EXPECT_EQ(m_keys->chords.size(), chords + 1);
}

TEST_F(ClipboardPasteInsertionServiceTest, AClipboardTooLargeToSaveIsNotClearedByTheRestore)
{
    // No formats, but the flag says that something was there and could not be saved. Restoring
    // this snapshot would empty the clipboard, so the dictated text stays instead.
    m_clipboard->contents = {{}, true}; // every format over the limits
    ASSERT_EQ(insert(u"dictated"_s, InsertMode::directInsert), InsertionOutcome::pastedViaClipboard());
    m_clock.advance(pastDelay);
    EXPECT_EQ(m_clipboard->restores, 0);
    EXPECT_EQ(m_clipboard->text(), u"dictated"_s);

    // The format list is empty as before, but the flag is false: here the empty state is the true
    // one and is put back.
    m_clipboard->contents = {}; // an empty clipboard is empty again afterwards
    ASSERT_EQ(insert(u"dictated"_s, InsertMode::directInsert), InsertionOutcome::pastedViaClipboard());
    m_clock.advance(pastDelay);
    EXPECT_EQ(m_clipboard->contents, ClipboardSnapshot{});
}

TEST_F(ClipboardPasteInsertionServiceTest, PendingRestoresRunWhenFlushed)
{
    // Builds a service with a restore delay of 3600 s. The clock is not moved in this test, so
    // only the flush can bring the contents back.
    auto makeService = [this](FakeClipboard *clipboard) {
        auto tracker = std::make_unique<FakeActiveAppTracker>();
        // Reads the old service's tracker, so the lambda has to run while that service is still
        // alive.
        tracker->active = m_tracker->active;
        return std::make_unique<ClipboardPasteInsertionService>(std::move(tracker), std::make_unique<FakeFocusInspector>(),
                                                    std::unique_ptr<Clipboard>(clipboard),
                                                    std::make_unique<FakeClipboard>(),
                                                    std::make_unique<FakeKeySynth>(), 3600.0, m_clock);
    };
    auto *clipboard = new FakeClipboard;
    clipboard->contents = userContents;
    // Destroys the fixture's service together with its fakes. From here on the checks go through
    // the local pointer, whose object the new service owns.
    m_service = makeService(clipboard);
    ASSERT_EQ(insert(u"long wait"_s, InsertMode::directInsert), InsertionOutcome::pastedViaClipboard());
    EXPECT_EQ(clipboard->text(), u"long wait"_s);
    m_service->flushPendingRestores(); // what quitting does
    EXPECT_EQ(clipboard->contents, userContents);
}

TEST_F(ClipboardPasteInsertionServiceTest, FrontmostAppNamesTheActiveApplication)
{
    EXPECT_EQ(m_service->frontmostApp(), (FrontmostApp{u"kate"_s, u"Kate"_s}));
    // Missing names must come out as nullopt and not as empty strings.
    AppIdentity nameless;
    nameless.windowId = 7;
    m_tracker->active = nameless;
    EXPECT_EQ(m_service->frontmostApp(), (FrontmostApp{std::nullopt, std::nullopt}));
    m_tracker->active.reset();
    EXPECT_EQ(m_service->frontmostApp(), FrontmostApp{});
}
