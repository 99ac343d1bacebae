// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/Clipboard.h"

#include <QCoroTimer>
#include <QTimer>

/// Test stand-in: an in-memory clipboard.
class FakeClipboard : public Clipboard
{
public:
    quint64 changeCount() const override { return count; }
    ClipboardSnapshot snapshot(const ClipboardSnapshotLimits & = {}) override
    {
        // Only the snapshot tally moves; changeCount() stays, because reading is not a change.
        ++snapshots;
        return contents;
    }
    bool writeText(const QString &text, bool isTransient) override
    {
        ++count;
        ++writes;
        // With a delay set, the write counts as not offered until waitUntilOffered() finishes.
        offered = offerDelay.count() == 0;
        // A failed write still moves both counters and empties the clipboard, so the old contents
        // are lost; `transient` keeps its former value.
        if (failWrites) {
            contents = {};
            return false;
        }
        contents = {{{QStringLiteral("text/plain"), text.toUtf8()}}, false};
        transient = isTransient;
        return true;
    }
    void restore(const ClipboardSnapshot &snapshot) override
    {
        ++count;
        ++restores;
        contents = snapshot;
        transient = false;
    }

    /// Offers each write `offerDelay` late (a compositor handing it on), or
    /// not within the patience at all (`offerInTime` false).
    QCoro::Task<bool> waitUntilOffered(std::chrono::milliseconds patience) override
    {
        lastPatience = patience;
        if (offerDelay.count() > 0) {
            QTimer later;
            later.setSingleShot(true);
            // With offerInTime false the whole patience passes first: a delay of 50 ms and a
            // patience of 200 ms wait 200 ms and return false. With a zero delay no timer runs and
            // the answer comes at once.
            later.start(offerInTime ? offerDelay : patience);
            co_await later;
        }
        offered = offerInTime;
        co_return offerInTime;
    }

    /// Another application copies `text`.
    void foreignCopy(const QString &text)
    {
        // Moves the change count but not `writes`, so a test can tell a foreign copy from our own.
        ++count;
        contents = {{{QStringLiteral("text/plain"), text.toUtf8()}}, false};
        transient = false;
    }

    QString text() const
    {
        for (const auto &payload : contents.payloads)
            if (payload.format == QLatin1String("text/plain"))
                return QString::fromUtf8(payload.data);
        return {};
    }

    ClipboardSnapshot contents;
    quint64 count = 0;
    bool transient = false;
    bool failWrites = false;
    int writes = 0;
    int restores = 0;
    int snapshots = 0;
    std::chrono::milliseconds offerDelay{0};
    bool offerInTime = true;
    bool offered = true; ///< the last write is offered
    // Stays at -1 until waitUntilOffered() is first called.
    std::chrono::milliseconds lastPatience{-1};
};
