// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/Clipboard.h"

/// Test stand-in: an in-memory clipboard.
class FakeClipboard : public Clipboard
{
public:
    quint64 changeCount() const override { return count; }
    ClipboardSnapshot snapshot(const ClipboardSnapshotLimits & = {}) override
    {
        ++snapshots;
        return contents;
    }
    bool writeText(const QString &text, bool isTransient) override
    {
        ++count;
        ++writes;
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

    /// Another application copies `text`.
    void foreignCopy(const QString &text)
    {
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
};
