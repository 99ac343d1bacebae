// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/Clipboard.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QElapsedTimer>
#include <QObject>

/// Clipboard over QClipboard: the X11 CLIPBOARD selection, or the PRIMARY
/// selection that the xterm family pastes. Needs a QGuiApplication; must be
/// used on the main thread. On any platform but X11 (xcb) it refuses every
/// write and reads nothing, since other applications would not see what it
/// holds.
///
/// In a Wayland session the compositor carries the X11 selection over to
/// the Wayland applications (`Bridge::compositor`): it asks the owner for
/// the formats first, and until then a Wayland application pastes the old
/// contents. waitUntilOffered() waits for that request.
class QtClipboard : public QObject, public Clipboard, private QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    enum class Bridge {
        none,       ///< an X11 desktop: a write reaches every application
        compositor, ///< XWayland: the compositor hands it on to Wayland applications
    };

    explicit QtClipboard(QClipboard::Mode mode = QClipboard::Clipboard, Bridge bridge = Bridge::none,
                         QObject *parent = nullptr);
    ~QtClipboard() override;

    quint64 changeCount() const override;
    ClipboardSnapshot snapshot(const ClipboardSnapshotLimits &limits = {}) override;
    bool writeText(const QString &text, bool transient) override;
    void restore(const ClipboardSnapshot &snapshot) override;
    QCoro::Task<bool> waitUntilOffered(std::chrono::milliseconds patience) override;

    /// The format clipboard managers read as "do not keep" ("secret").
    static QString transientHintFormat();

Q_SIGNALS:
    /// Another X11 client (the compositor's bridge) asked for the formats.
    void formatsAsked();

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    QClipboard::Mode m_mode;
    quint64 m_changes = 0;
    bool m_bridged = false;
    quint32 m_selectionAtom = 0;
    quint32 m_targetsAtom = 0;
    quint64 m_formatRequests = 0;
    quint64 m_formatRequestsAtWrite = 0;
    QElapsedTimer m_sinceWrite;
};
