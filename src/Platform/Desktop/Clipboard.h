// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/ClipboardSnapshot.h"

#include <QCoroTask>
#include <QtGlobal>

#include <chrono>
#include <optional>

/// The desktop's clipboard, with a change counter: the counter moves on every
/// write, ours or another application's, so a later step can tell whether
/// anything wrote in between.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    /// Number of changes seen so far.
    virtual quint64 changeCount() const = 0;

    /// Saves the current contents within `limits`.
    virtual ClipboardSnapshot snapshot(const ClipboardSnapshotLimits &limits = {}) = 0;

    /// Replaces the contents with plain `text`. `transient` marks it so
    /// clipboard managers keep no copy. False when the clipboard does not
    /// hold the text afterwards.
    virtual bool writeText(const QString &text, bool transient) = 0;

    /// Replaces the contents with a snapshot; an empty one clears the clipboard.
    virtual void restore(const ClipboardSnapshot &snapshot) = 0;

    /// While the clipboard still holds the text of the last writeText():
    /// how many times other applications have read it. None when the
    /// clipboard cannot tell (it then holds other contents, or the desktop
    /// hands our text over without asking us).
    virtual std::optional<quint64> readsOfOwnContents() const { return std::nullopt; }

    /// Waits, at most `patience`, until the desktop offers the text of the
    /// last writeText() to other applications. Where a write reaches them
    /// directly, that is at once; where the compositor carries the X11
    /// clipboard over to Wayland applications, only after it asked us for
    /// the formats. False when the time ran out.
    virtual QCoro::Task<bool> waitUntilOffered(std::chrono::milliseconds patience)
    {
        Q_UNUSED(patience);
        co_return true;
    }
};
