// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/Clipboard.h"

#include <QClipboard>
#include <QObject>

/// Clipboard over QClipboard: the X11 CLIPBOARD selection, or the PRIMARY
/// selection that the xterm family pastes. Needs a QGuiApplication; must be
/// used on the main thread. On any platform but X11 (xcb) it refuses every
/// write and reads nothing, since other applications would not see what it
/// holds.
class QtClipboard : public QObject, public Clipboard
{
    Q_OBJECT
public:
    explicit QtClipboard(QClipboard::Mode mode = QClipboard::Clipboard, QObject *parent = nullptr);

    quint64 changeCount() const override;
    ClipboardSnapshot snapshot(const ClipboardSnapshotLimits &limits = {}) override;
    bool writeText(const QString &text, bool transient) override;
    void restore(const ClipboardSnapshot &snapshot) override;

    /// The format clipboard managers read as "do not keep" ("secret").
    static QString transientHintFormat();

private:
    QClipboard::Mode m_mode;
    quint64 m_changes = 0;
};
