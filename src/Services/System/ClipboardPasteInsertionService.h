// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/InsertionServiceProtocol.h"
#include "Core/Runtime/Clock.h"
#include "Platform/Desktop/ClipboardSnapshot.h"

#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

class ActiveAppTracker;
class Clipboard;
class ClipboardRestorer;
class FocusInspector;
class KeySynth;
struct AppIdentity;

/// Names the application in front of the user and puts dictated text into
/// its focused field by borrowing the clipboard: save it, write the text,
/// synthesise the application's paste chord, and put the saved contents back
/// after `pasteboardRestoreDelay` unless something else wrote meanwhile. The
/// xterm family pastes the primary selection, which is borrowed the same way.
/// Refuses password fields that accessibility can see. When it cannot tell
/// how the window pastes, the text stays on the clipboard.
///
/// Lives on the main thread; `insert` must be called there.
class ClipboardPasteInsertionService : public QObject, public InsertionServiceProtocol
{
    Q_OBJECT
public:
    /// The desktop's real layers (X11, AT-SPI, Qt's clipboard).
    explicit ClipboardPasteInsertionService(double pasteboardRestoreDelay, QObject *parent = nullptr);

    /// Given layers and clock, for tests. `primary` is the primary selection.
    /// `clock` must outlive the service.
    ClipboardPasteInsertionService(std::unique_ptr<ActiveAppTracker> tracker, std::unique_ptr<FocusInspector> focus,
                       std::unique_ptr<Clipboard> clipboard, std::unique_ptr<Clipboard> primary,
                       std::unique_ptr<KeySynth> keys, double pasteboardRestoreDelay, Clock &clock = Clock::system(),
                       QObject *parent = nullptr);
    ~ClipboardPasteInsertionService() override;

    /// The application of the active window; both fields absent when none.
    FrontmostApp frontmostApp() override;

    /// Delivers `text` as `mode` asks (see the class comment); never throws.
    QCoro::Task<InsertionOutcome> insert(QString text, InsertMode mode) override;

    /// Seconds between a paste and the restore of the saved clipboard.
    double pasteboardRestoreDelay() const { return m_restoreDelay; }

    /// Runs the pending clipboard restores now (also done on quit).
    void flushPendingRestores();

    /// How long a paste waits for the user to let go of held keys (those of
    /// a shortcut pressed again, say) before it pastes regardless.
    static constexpr std::chrono::seconds keyReleasePatience{60};
    /// How long a paste waits for the desktop to offer the written text to
    /// the other applications (see Clipboard::waitUntilOffered()).
    static constexpr std::chrono::milliseconds handOverPatience{500};

private:
    /// One selection borrowed for a paste, and what gives it back.
    struct Borrowed {
        Clipboard &selection;
        ClipboardRestorer &restorer;
    };

    InsertionOutcome copyOnly(const QString &text);
    QCoro::Task<> waitForKeyRelease();
    QCoro::Task<InsertionOutcome> performDirectInsert(QString text, bool keepOnClipboard);
    QCoro::Task<InsertionOutcome> clipboardPasteFallback(QString text, std::optional<AppIdentity> target,
                                                         bool keepOnClipboard);
    InsertionOutcome leaveOnClipboard(const QString &text, const QString &why);
    static ClipboardSnapshot savedContents(const Borrowed &borrowed);
    void scheduleRestore(const Borrowed &borrowed, ClipboardSnapshot saved,
                         std::optional<quint64> readsBefore = std::nullopt);

    std::unique_ptr<ActiveAppTracker> m_tracker;
    std::unique_ptr<FocusInspector> m_focus;
    std::unique_ptr<Clipboard> m_clipboard;
    std::unique_ptr<Clipboard> m_primary;
    std::unique_ptr<KeySynth> m_keys;
    Clock &m_clock;
    std::unique_ptr<ClipboardRestorer> m_restorer;
    std::unique_ptr<ClipboardRestorer> m_primaryRestorer;
    double m_restoreDelay;
};
