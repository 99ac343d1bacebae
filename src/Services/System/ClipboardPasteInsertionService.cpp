// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardPasteInsertionService.h"

#include "Core/Logging/Log.h"
#include "Core/Runtime/Clock.h"
#include "Platform/AtSpi/AtSpiFocusInspector.h"
#include "Platform/Clipboard/QtClipboard.h"
#include "Platform/X11/X11ActiveAppTracker.h"
#include "Platform/X11/XTestKeySynth.h"
#include "Services/System/ClipboardRestorer.h"

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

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
                         std::make_unique<QtClipboard>(), std::make_unique<XTestKeySynth>(),
                         pasteboardRestoreDelay, Clock::system(), parent)
{
}

ClipboardPasteInsertionService::ClipboardPasteInsertionService(std::unique_ptr<ActiveAppTracker> tracker,
                                       std::unique_ptr<FocusInspector> focus,
                                       std::unique_ptr<Clipboard> clipboard, std::unique_ptr<KeySynth> keys,
                                       double pasteboardRestoreDelay, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_tracker(std::move(tracker))
    , m_focus(std::move(focus))
    , m_clipboard(std::move(clipboard))
    , m_keys(std::move(keys))
    , m_restorer(std::make_unique<ClipboardRestorer>(*m_clipboard, clock))
    , m_restoreDelay(pasteboardRestoreDelay)
{
}

// The restorer flushes on destruction, before the clipboard it uses goes.
ClipboardPasteInsertionService::~ClipboardPasteInsertionService()
{
    m_restorer.reset();
}

FrontmostApp ClipboardPasteInsertionService::frontmostApp()
{
    const std::optional<AppIdentity> app = m_tracker->activeApp();
    if (!app)
        return {};
    return {nonEmpty(app->identifier()), nonEmpty(app->displayName)};
}

QCoro::Task<InsertionOutcome> ClipboardPasteInsertionService::insert(QString text, InsertMode mode)
{
    if (text.isEmpty())
        co_return InsertionOutcome::insertedAtCursor();
    switch (mode) {
    case InsertMode::clipboard:
        co_return copyOnly(text);
    case InsertMode::directInsert:
        co_return performDirectInsert(text, false);
    case InsertMode::both:
        // "Insert & copy": the paste road, and the text stays on the clipboard.
        co_return performDirectInsert(text, true);
    }
    co_return InsertionOutcome::failed(u"Unknown insert mode."_s);
}

void ClipboardPasteInsertionService::flushPendingRestores()
{
    m_restorer->flush();
}

InsertionOutcome ClipboardPasteInsertionService::copyOnly(const QString &text)
{
    return m_clipboard->writeText(text, false) ? InsertionOutcome::copiedToClipboard()
                                               : InsertionOutcome::failed(clipboardWriteFailed());
}

ClipboardSnapshot ClipboardPasteInsertionService::savedContents()
{
    if (auto pending = m_restorer->takeUnchanged(m_clipboard->changeCount()))
        return std::move(*pending); // still our text from a paste moments ago
    return m_clipboard->snapshot();
}

InsertionOutcome ClipboardPasteInsertionService::performDirectInsert(const QString &text, bool keepOnClipboard)
{
    const std::optional<AppIdentity> target = m_tracker->activeApp();
    // "unknown" (accessibility off or blind to the application) cannot refuse.
    if (m_focus->focusedFieldSecurity(target ? target->pid : 0) == FocusSecurity::secure) {
        Log::insertion().notice(u"Focused element is a secure text field; declining to insert."_s);
        return InsertionOutcome::blockedSecureField();
    }
    return clipboardPasteFallback(text, target, keepOnClipboard);
}

InsertionOutcome ClipboardPasteInsertionService::clipboardPasteFallback(const QString &text,
                                                            const std::optional<AppIdentity> &target,
                                                            bool keepOnClipboard)
{
    const bool canPaste = m_keys->isAvailable();
    // Only a borrowed clipboard is saved, marked transient and given back.
    const bool borrow = canPaste && !keepOnClipboard;
    const ClipboardSnapshot saved = borrow ? savedContents() : ClipboardSnapshot{};
    if (!m_clipboard->writeText(text, borrow)) {
        if (borrow)
            m_clipboard->restore(saved);
        return InsertionOutcome::failed(clipboardWriteFailed());
    }
    const quint64 changeCount = m_clipboard->changeCount();
    const PasteChord chord = target && target->isTerminal() ? PasteChord::ctrlShiftV : PasteChord::ctrlV;
    if (!canPaste || !m_keys->paste(chord)) {
        if (borrow)
            m_clipboard->writeText(text, false); // now it is the user's copy
        Log::insertion().error(u"Failed to synthesize Ctrl+V; left text on the clipboard."_s);
        return InsertionOutcome::copiedToClipboard();
    }
    if (borrow) {
        const auto delay = std::chrono::milliseconds(qRound64(m_restoreDelay * 1000));
        m_restorer->schedule(saved, changeCount, delay);
    }
    return InsertionOutcome::pastedViaClipboard();
}
