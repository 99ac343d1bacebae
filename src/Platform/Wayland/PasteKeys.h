// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/KeySynth.h"

#include <QList>

#include <optional>

struct xkb_keymap;

/// The keys of the paste chords in one keymap, as evdev codes, and the key
/// steps of each chord: the real Control (and Shift) keys go down around
/// the letter, with the modifier state each step leaves.
struct PasteKeys {
    /// One key going down or up, and the modifier bits held after it.
    struct Step {
        quint32 evdevCode = 0;
        bool down = false;
        quint32 modifiers = 0;
    };

    quint32 control = 0;
    quint32 shift = 0;
    quint32 v = 0;
    /// None when the keymap has no Insert key.
    std::optional<quint32> insert;
    quint32 controlMask = 0;
    quint32 shiftMask = 0;

    /// The keys of `keymap`; none when it lacks Control, Shift or V.
    static std::optional<PasteKeys> find(xkb_keymap *keymap);
    /// The keys of the seat's keymap (XKB text) or, when that is empty or
    /// broken, of the system's default layout.
    static std::optional<PasteKeys> find(const QByteArray &keymapText);

    /// The steps of `chord`; empty when this keymap cannot type it.
    QList<Step> steps(PasteChord chord) const;
};
