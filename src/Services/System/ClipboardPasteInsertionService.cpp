// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardPasteInsertionService.h"

#include "Core/Logging/Log.h"
#include "Core/Runtime/Clock.h"
#include "Platform/AtSpi/AtSpiFocusInspector.h"
#include "Platform/Clipboard/QtClipboard.h"
#include "Platform/X11/X11ActiveAppTracker.h"
#include "Platform/X11/XTestKeySynth.h"
#include "Services/System/ClipboardRestorer.h"

#include <QClipboard>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Inserts text into the active application by lending it the clipboard: the old contents are
// saved, the text is written, the paste chord is pressed and the old contents are scheduled to
// return. insert() decides the route, and modes that paste go through the key wait, the permission
// and the secure-field check before clipboardPasteFallback does the work. When the chord can't be
// chosen or sent, the text is left on the clipboard for a paste by hand. The restorers live as
// long as the service, so a later insertion can take over what an earlier one still has to put
// back.
QString clipboardWriteFailed()
{
    return u"Couldn't write to the clipboard."_s;
}

std::optional<QString> nonEmpty(const QString &value)
{
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

} // namespace

ClipboardPasteInsertionService::ClipboardPasteInsertionService(double pasteboardRestoreDelay, QObject *parent)
    : ClipboardPasteInsertionService(std::make_unique<X11ActiveAppTracker>(), std::make_unique<AtSpiFocusInspector>(),
                         std::make_unique<QtClipboard>(QClipboard::Clipboard),
                         std::make_unique<QtClipboard>(QClipboard::Selection), std::make_unique<XTestKeySynth>(),
                         pasteboardRestoreDelay, Clock::system(), parent)
{
}

// Members are initialised in the order the class declares them, and the restorers are built from
// *m_clipboard and *m_primary, so those two must be declared before the restorers.
ClipboardPasteInsertionService::ClipboardPasteInsertionService(std::unique_ptr<ActiveAppTracker> tracker,
                                       std::unique_ptr<FocusInspector> focus, std::unique_ptr<Clipboard> clipboard,
                                       std::unique_ptr<Clipboard> primary, std::unique_ptr<KeySynth> keys,
                                       double pasteboardRestoreDelay, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_tracker(std::move(tracker))
    , m_focus(std::move(focus))
    , m_clipboard(std::move(clipboard))
    , m_primary(std::move(primary))
    , m_keys(std::move(keys))
    , m_clock(clock)
    , m_restorer(std::make_unique<ClipboardRestorer>(*m_clipboard, clock))
    , m_primaryRestorer(std::make_unique<ClipboardRestorer>(*m_primary, clock))
    , m_restoreDelay(pasteboardRestoreDelay)
{
}

// The restorers flush on destruction, before the selections they use go.
ClipboardPasteInsertionService::~ClipboardPasteInsertionService()
{
    m_restorer.reset();
    m_primaryRestorer.reset();
}

FrontmostApp ClipboardPasteInsertionService::frontmostApp()
{
    const std::optional<AppIdentity> app = m_tracker->activeApp();
    if (!app)
        return {};
    // Empty names become nullopt, so callers needn't tell an empty string from a missing one.
    return {nonEmpty(app->identifier()), nonEmpty(app->displayName)};
}

// `text` is taken by value because the coroutine outlives the call: a reference could dangle after
// the first suspension.
QCoro::Task<InsertionOutcome> ClipboardPasteInsertionService::insert(QString text, InsertMode mode)
{
    // Nothing to insert counts as success, and the clipboard keeps its contents.
    if (text.isEmpty())
        co_return InsertionOutcome::insertedAtCursor();
    if (mode == InsertMode::clipboard)
        co_return copyOnly(text);
    if (mode != InsertMode::directInsert && mode != InsertMode::both)
        co_return InsertionOutcome::failed(u"Unknown insert mode."_s);
    // The service can be destroyed while the coroutine is suspended. The pointer then turns null,
    // and no member may be touched after a wait until it has been checked.
    QPointer self(this);
    co_await waitForKeyRelease();
    if (!self)
        co_return InsertionOutcome::failed(u"Quenvo is quitting."_s);
    // Where the desktop asks the user before Quenvo may press keys, this
    // waits for the answer; a refusal leaves the text for a paste by hand.
    const bool ready = co_await m_keys->prepare();
    if (!self)
        co_return InsertionOutcome::failed(u"Quenvo is quitting."_s);
    // Not ready although keys are available means a refusal. When they aren't available at all,
    // the flow goes on to clipboardPasteFallback, which leaves the text with its own message.
    if (!ready && m_keys->isAvailable())
        co_return leaveOnClipboard(text, u"The desktop did not let Quenvo press the paste keys; left text on the clipboard."_s);
    // "Insert & copy": the paste road, and the text stays on the clipboard.
    co_return co_await performDirectInsert(text, mode == InsertMode::both);
}

void ClipboardPasteInsertionService::flushPendingRestores()
{
    m_restorer->flush();
    m_primaryRestorer->flush();
}

InsertionOutcome ClipboardPasteInsertionService::copyOnly(const QString &text)
{
    return m_clipboard->writeText(text, false) ? InsertionOutcome::copiedToClipboard()
                                               : InsertionOutcome::failed(clipboardWriteFailed());
}

QCoro::Task<> ClipboardPasteInsertionService::waitForKeyRelease()
{
    // A shortcut pressed again at once holds the keyboard grab: a paste sent
    // now would reach Quenvo's own grab instead of the application.
    using namespace std::chrono_literals;
    QPointer self(this);
    // The deadline is fixed once, before the loop. When it passes with a key still down, the wait
    // simply ends and the insertion goes on.
    const Clock::Duration deadline = m_clock.elapsed() + keyReleasePatience;
    while (m_keys->isAvailable() && m_keys->isNonModifierKeyDown() && m_clock.elapsed() < deadline) {
        co_await m_clock.sleep(20ms);
        // The loop condition reads m_keys and m_clock, so a destroyed service must be left before
        // the next round; insert() makes its own check afterwards.
        if (!self)
            co_return;
    }
}

QCoro::Task<InsertionOutcome> ClipboardPasteInsertionService::performDirectInsert(QString text, bool keepOnClipboard)
{
    // Asked only after the waits, so it is the application active now, not the one from when
    // insert() was called. The same answer serves the security check and the choice of the chord.
    const std::optional<AppIdentity> target = m_tracker->activeApp();
    // "unknown" (accessibility off or blind to the application) cannot refuse.
    if (m_focus->focusedFieldSecurity(target ? target->pid : 0) == FocusSecurity::secure) {
        Log::insertion().notice(u"Focused element is a secure text field; declining to insert."_s);
        co_return InsertionOutcome::blockedSecureField();
    }
    co_return co_await clipboardPasteFallback(text, target, keepOnClipboard);
}

ClipboardSnapshot ClipboardPasteInsertionService::savedContents(const Borrowed &borrowed)
{
    // Keeps quick insertions from saving our own text as the user's. If the clipboard held "A" and
    // "one" was just pasted, inserting "two" before the restore takes "A" back from the restorer
    // instead of a snapshot of "one".
    if (auto pending = borrowed.restorer.takeUnchanged(borrowed.selection.changeCount()))
        return std::move(*pending); // still our text from a paste moments ago
    return borrowed.selection.snapshot();
}

void ClipboardPasteInsertionService::scheduleRestore(const Borrowed &borrowed, ClipboardSnapshot saved,
                                                     std::optional<quint64> readsBefore)
{
    // The delay is given in seconds and rounded to whole milliseconds: 0.25 becomes 250.
    const auto delay = std::chrono::milliseconds(qRound64(m_restoreDelay * 1000));
    // The change count is read after our text was written, so it stands for that text;
    // savedContents hands the restorer the current count to compare.
    borrowed.restorer.schedule(std::move(saved), borrowed.selection.changeCount(), delay, readsBefore);
}

InsertionOutcome ClipboardPasteInsertionService::leaveOnClipboard(const QString &text, const QString &why)
{
    if (!m_clipboard->writeText(text, false))
        return InsertionOutcome::failed(clipboardWriteFailed());
    // The reason goes only to the log; the caller just learns that the text was copied.
    Log::insertion().error(why);
    return InsertionOutcome::copiedToClipboard();
}

QCoro::Task<InsertionOutcome> ClipboardPasteInsertionService::clipboardPasteFallback(
    QString text, std::optional<AppIdentity> target, bool keepOnClipboard)
{
    if (!m_keys->isAvailable())
        co_return leaveOnClipboard(text, u"Can't synthesize keys; left text on the clipboard."_s);
    // With no active application or no known chord nothing is pressed, as a guessed chord could
    // trigger something else in the window.
    const std::optional<PasteChord> chord = target ? target->pasteChord() : std::nullopt;
    if (!chord)
        co_return leaveOnClipboard(text, u"Can't tell how the focused window pastes; left text on the clipboard."_s);

    // The xterm family pastes the primary selection; the clipboard holds the
    // text too, for a paste by hand.
    std::vector<Borrowed> borrowed;
    // Only borrowed selections are saved and restored. With Shift+Insert both are borrowed, or
    // just the primary one when the text is to stay on the clipboard; with another chord and the
    // text staying, the list is empty.
    if (!keepOnClipboard)
        borrowed.push_back({*m_clipboard, *m_restorer});
    if (*chord == PasteChord::shiftInsert)
        borrowed.push_back({*m_primary, *m_primaryRestorer});
    // Runs parallel to `borrowed`: saved[i] belongs to borrowed[i]. It is filled before any write,
    // since afterwards the old contents would be gone.
    std::vector<ClipboardSnapshot> saved;
    for (const Borrowed &selection : borrowed)
        saved.push_back(savedContents(selection));
    // Text meant to stay is written with false, borrowed text with true. The first failed write
    // stops the rest.
    const bool written = (keepOnClipboard ? m_clipboard->writeText(text, false) : true)
        && std::all_of(borrowed.cbegin(), borrowed.cend(),
                       [&text](const Borrowed &selection) { return selection.selection.writeText(text, true); });
    if (!written) {
        // Put back at once, not through the restorer: savedContents may have taken these contents
        // out of it, so this can be their last copy.
        for (size_t i = 0; i < borrowed.size(); ++i)
            borrowed[i].selection.restore(saved[i]);
        co_return InsertionOutcome::failed(clipboardWriteFailed());
    }
    // Where the compositor hands the clipboard on, a chord sent before that
    // pastes the old contents; past the patience it goes regardless.
    QPointer self(this);
    if (keepOnClipboard)
        co_await m_clipboard->waitUntilOffered(handOverPatience);
    for (const Borrowed &selection : borrowed)
        co_await selection.selection.waitUntilOffered(handOverPatience);
    if (!self)
        co_return InsertionOutcome::failed(u"Quenvo is quitting."_s);
    // Reads before the chord are not the target's (a clipboard manager
    // copies every new text at once).
    std::vector<std::optional<quint64>> readsBefore;
    // One count per borrowed selection, in the same order. If a count is 1 here, that read came
    // before the chord, and only a later one can be the target's.
    for (const Borrowed &selection : borrowed)
        readsBefore.push_back(selection.selection.readsOfOwnContents());
    if (!m_keys->paste(*chord)) {
        // Scheduled before leaveOnClipboard writes again, so the change count recorded belongs to
        // the earlier write and not to the text left for a paste by hand.
        for (size_t i = 0; i < borrowed.size(); ++i)
            scheduleRestore(borrowed[i], saved[i]);
        co_return leaveOnClipboard(text, u"Failed to synthesize the paste keys; left text on the clipboard."_s);
    }
    for (size_t i = 0; i < borrowed.size(); ++i)
        scheduleRestore(borrowed[i], saved[i], readsBefore[i]);
    // Says that the chord was sent; whether the application took the text is not checked here.
    co_return InsertionOutcome::pastedViaClipboard();
}
