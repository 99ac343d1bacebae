// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/KeyCombo.h"

#include <QList>
#include <QString>
#include <functional>

/// One key event as the shortcut service sees it, in the stored numbering.
struct HotkeyBackendEvent {
    enum class Type { keyDown, keyUp, flagsChanged };
    Type type = Type::keyDown;
    /// The stored key code of the key.
    quint16 keyCode = 0;
    /// Stored modifier bits held: for a key press or release those held with
    /// it, for a modifier change the set after the change.
    quint64 modifiers = 0;
    /// True for a key press the keyboard repeats while the key is held.
    bool isRepeat = false;
    /// For a modifier change: true when the key went down, false when it went up.
    bool isPress = false;
};

/// What happens to an event after the service has seen it.
enum class HotkeyDisposition {
    pass,    ///< the focused application receives it
    swallow, ///< no other application receives it
};

/// The system's keyboard as the shortcut service needs it: grabs of chosen
/// combinations, their press and release events on a thread of its own,
/// and a mode that takes the whole keyboard while a shortcut is recorded.
class HotkeyBackend
{
public:
    /// Called on the backend's event thread, one event at a time.
    using EventHandler = std::function<HotkeyDisposition(const HotkeyBackendEvent &)>;

    virtual ~HotkeyBackend() = default;

    /// Connects and starts the event thread; returns false with a reason
    /// in `error` when key events cannot be watched.
    virtual bool install(EventHandler handler, QString *error) = 0;
    /// After a failed install(): whether it failed because no X server could
    /// be reached (a console, a Wayland session without XWayland).
    virtual bool lackedDisplay() const { return false; }
    /// Releases every grab, stops the event thread and waits for it.
    virtual void uninstall() = 0;
    /// Whether install() succeeded and uninstall() has not run since.
    virtual bool isInstalled() const = 0;
    /// Replaces the grabbed combinations; returns those that could not be
    /// grabbed (taken by another application, or no such key here).
    virtual QList<KeyCombo> setGrabs(const QList<KeyCombo> &combos) = 0;
    /// Takes (true) or gives back (false) the whole keyboard: while taken,
    /// every key event reaches the handler and no application. Returns false
    /// when the keyboard could not be taken; events still reach the handler.
    virtual bool setCaptureAll(bool on) = 0;
    /// Whether key releases arrive. Where only presses do (GNOME's custom
    /// shortcuts), a hold-to-talk shortcut works as a toggle.
    virtual bool reportsReleases() const { return true; }
    /// Whether a dictation runs, so that the cancel combination must work
    /// (`armed`) or may be left to the applications. Backends that grab the
    /// cancel combination all the time ignore it.
    virtual void setCancelArmed(bool armed, const KeyCombo &cancel)
    {
        Q_UNUSED(armed);
        Q_UNUSED(cancel);
    }
    /// Whether the backend binds the cancel combination only while armed
    /// (a desktop that would keep the key from every application while
    /// bound): setGrabs() then leaves it out.
    virtual bool bindsCancelOnlyWhileArmed() const { return false; }
};
