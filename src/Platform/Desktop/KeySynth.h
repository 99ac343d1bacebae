// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>

/// The key chord that pastes in the focused application.
enum class PasteChord {
    ctrlV,       ///< most applications: the clipboard
    ctrlShiftV,  ///< terminal emulators of the VTE, Konsole, kitty kind: the clipboard
    shiftInsert, ///< the xterm family: the primary selection
};

/// Synthesises the paste keystroke as if the user typed it.
class KeySynth
{
public:
    virtual ~KeySynth() = default;

    /// Whether keys can be synthesised at all (X server reachable and it
    /// offers the XTEST extension).
    virtual bool isAvailable() = 0;

    /// Whether a key other than a modifier is held down now. While one of a
    /// global shortcut's keys is held, the shortcut's grab receives every key
    /// event, a synthesised paste included.
    virtual bool isNonModifierKeyDown() = 0;

    /// Gets ready to press keys. Where the desktop asks the user first (a
    /// remote-desktop session), asks and waits for the answer. True when
    /// paste() can work now.
    virtual QCoro::Task<bool> prepare() { co_return isAvailable(); }

    /// Releases the modifier keys the user still holds (they would turn the
    /// paste into another chord), then presses and releases `chord`. True
    /// when the server accepted every event; delivery to the application is
    /// not confirmed.
    virtual bool paste(PasteChord chord) = 0;
};
