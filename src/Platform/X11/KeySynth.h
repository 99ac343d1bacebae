// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// The key chord that pastes the clipboard in the focused application.
enum class PasteChord {
    ctrlV,      ///< most applications
    ctrlShiftV, ///< terminal emulators
};

/// Synthesises the paste keystroke as if the user typed it.
class KeySynth
{
public:
    virtual ~KeySynth() = default;

    /// Whether keys can be synthesised at all (X server reachable and it
    /// offers the XTEST extension).
    virtual bool isAvailable() = 0;

    /// Releases the modifier keys the user still holds (they would turn the
    /// paste into another chord), then presses and releases `chord`. True
    /// when the server accepted every event; delivery to the application is
    /// not confirmed.
    virtual bool paste(PasteChord chord) = 0;
};
