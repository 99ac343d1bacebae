// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/HotkeyBackend.h"
#include "Platform/X11/X11KeyTable.h"

#include <QSet>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

typedef struct _XDisplay Display;
union _XEvent;

/// The X11 keyboard: passive key grabs (every lock-mask combination, in
/// synchronous mode so that an event can still be handed on to the focused
/// window), detectable auto-repeat, and XInput2 raw events while the whole
/// keyboard is taken for recording. A grab that another client holds is
/// reported, not fatal: an X error handler catches its BadAccess.
///
/// The connection belongs to the event thread; other threads reach it only
/// through commands that the thread runs and that the caller waits for.
class X11HotkeyBackend final : public HotkeyBackend
{
public:
    /// `displayName` empty: the DISPLAY of the environment.
    explicit X11HotkeyBackend(QString displayName = {});
    ~X11HotkeyBackend() override;

    bool install(EventHandler handler, QString *error) override;
    bool lackedDisplay() const override { return m_lackedDisplay; }
    void uninstall() override;
    bool isInstalled() const override;
    QList<KeyCombo> setGrabs(const QList<KeyCombo> &combos) override;
    bool setCaptureAll(bool on) override;

private:
    struct Grab {
        unsigned int keycode;
        unsigned int modifiers;
    };

    void runThread();
    void runOnThread(const std::function<void()> &command);
    void runPendingCommands();
    void wake();
    void handleEvent(_XEvent &event);
    void handleCoreKey(_XEvent &event);
    void handleRawKey(_XEvent &event);
    HotkeyDisposition deliver(const HotkeyBackendEvent &event);
    quint64 modifiersAfterChange(quint16 code, bool press, quint64 before);
    QList<KeyCombo> applyGrabs(const QList<KeyCombo> &combos);
    bool grabCombo(const KeyCombo &combo);
    void ungrabAll();
    bool beginCapture();
    void endCapture();
    bool isKeycodeDown(unsigned int keycode);
    std::optional<quint16> storedKeyCode(unsigned int keycode) const;
    quint64 heldModifierFlags() const;
    void readModifierMasks();

    QString m_displayName;
    Display *m_display = nullptr;
    bool m_lackedDisplay = false;
    int m_xiOpcode = -1;
    X11KeyTable::ModifierMasks m_masks;
    EventHandler m_handler;
    std::thread m_thread;
    std::atomic<std::thread::id> m_threadId;
    int m_wakePipe[2] = {-1, -1};
    std::atomic<bool> m_installed = false;
    std::atomic<bool> m_quit = false;

    std::mutex m_commandMutex;
    std::deque<std::function<void()>> m_commands;

    // Event-thread state.
    QList<Grab> m_grabs;
    QSet<unsigned int> m_downKeycodes;
    QSet<quint16> m_captureModifiers;
    bool m_capturing = false;
    bool m_keyboardGrabbed = false;
};
