// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/InsertionServiceProtocol.h"
#include "Core/Runtime/Clock.h"
#include "Platform/Clipboard/ClipboardSnapshot.h"

#include <QObject>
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
/// synthesise the paste chord, and put the saved contents back after
/// `pasteboardRestoreDelay` unless something else wrote meanwhile. Refuses
/// password fields that accessibility can see.
///
/// Lives on the main thread; `insert` must be called there.
class ClipboardPasteInsertionService : public QObject, public InsertionServiceProtocol
{
    Q_OBJECT
public:
    /// The desktop's real layers (X11, AT-SPI, Qt's clipboard).
    explicit ClipboardPasteInsertionService(double pasteboardRestoreDelay, QObject *parent = nullptr);

    /// Given layers and clock, for tests. `clock` must outlive the service.
    ClipboardPasteInsertionService(std::unique_ptr<ActiveAppTracker> tracker, std::unique_ptr<FocusInspector> focus,
                       std::unique_ptr<Clipboard> clipboard, std::unique_ptr<KeySynth> keys,
                       double pasteboardRestoreDelay, Clock &clock = Clock::system(), QObject *parent = nullptr);
    ~ClipboardPasteInsertionService() override;

    /// The application of the active window; both fields absent when none.
    FrontmostApp frontmostApp() override;

    /// Delivers `text` as `mode` asks (see the class comment); never throws.
    QCoro::Task<InsertionOutcome> insert(QString text, InsertMode mode) override;

    /// Seconds between a paste and the restore of the saved clipboard.
    double pasteboardRestoreDelay() const { return m_restoreDelay; }

    /// Runs the pending clipboard restores now (also done on quit).
    void flushPendingRestores();

private:
    InsertionOutcome copyOnly(const QString &text);
    ClipboardSnapshot savedContents();
    InsertionOutcome performDirectInsert(const QString &text, bool keepOnClipboard);
    InsertionOutcome clipboardPasteFallback(const QString &text, const std::optional<AppIdentity> &target,
                                            bool keepOnClipboard);

    std::unique_ptr<ActiveAppTracker> m_tracker;
    std::unique_ptr<FocusInspector> m_focus;
    std::unique_ptr<Clipboard> m_clipboard;
    std::unique_ptr<KeySynth> m_keys;
    std::unique_ptr<ClipboardRestorer> m_restorer;
    double m_restoreDelay;
};
