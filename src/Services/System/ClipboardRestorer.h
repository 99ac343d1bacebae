// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Runtime/Clock.h"
#include "Platform/Desktop/ClipboardSnapshot.h"

#include <QObject>
#include <chrono>
#include <list>
#include <optional>

class Clipboard;

/// Puts saved clipboard contents back after a delay, unless anything wrote
/// to the clipboard meanwhile (its change counter moved) or nothing of the
/// contents fitted in the snapshot (an empty one would clear them). Pending restores
/// run at once when the application quits or the restorer is destroyed, so a
/// borrowed clipboard is never left holding dictated text.
class ClipboardRestorer : public QObject
{
    Q_OBJECT
public:
    /// `clipboard` and `clock` must outlive the restorer.
    explicit ClipboardRestorer(Clipboard &clipboard, Clock &clock = Clock::system(), QObject *parent = nullptr);
    ~ClipboardRestorer() override;

    /// Restores `snapshot` after `delay` if the change counter then still
    /// reads `changeCount`. With `readsBefore` (how many times the text had
    /// been read when the paste was sent; see Clipboard::readsOfOwnContents),
    /// the restore also waits, up to `readPatience` more, until the paste's
    /// target has read it: the paste is asynchronous, and a restore that came
    /// first would paste the user's old contents.
    void schedule(ClipboardSnapshot snapshot, quint64 changeCount, std::chrono::milliseconds delay,
                  std::optional<quint64> readsBefore = std::nullopt);

    /// How long a restore waits beyond its delay for the target to read.
    static constexpr std::chrono::milliseconds readPatience{5000};

    /// When the newest pending restore would still run (the counter reads
    /// `changeCount`, so the clipboard still holds what we put there), cancels
    /// it and hands back its snapshot: a paste that follows quickly must save
    /// the user's contents, not our own text.
    std::optional<ClipboardSnapshot> takeUnchanged(quint64 changeCount);

    /// Runs every pending restore now, oldest first.
    void flush();

    /// Number of restores still waiting.
    int pendingCount() const { return int(m_pending.size()); }

private:
    struct Pending {
        ClipboardSnapshot snapshot;
        quint64 changeCount = 0;
        ClockTimer timer;
        std::optional<quint64> readsBefore;
        std::chrono::milliseconds waitedForRead{0};
    };
    /// Whether the restore should wait for the target to read (and waits).
    bool awaitRead(std::list<Pending>::iterator it);
    void run(std::list<Pending>::iterator it);

    Clipboard &m_clipboard;
    Clock &m_clock;
    std::list<Pending> m_pending;
};
