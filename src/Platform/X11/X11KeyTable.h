// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>
#include <optional>

/// Translates the stored key codes and modifier bits (the numbering that
/// settings and presets keep) to X11 keysyms and modifier masks, and back.
/// Command is the Super key, Option is Alt.
///
/// This is the only place that knows both numberings. Keysyms are unsigned
/// long here so that callers need not include Xlib.
namespace X11KeyTable {

/// The X modifier masks of this display's Alt, Super and NumLock keys.
/// The defaults are the usual Mod1, Mod4 and Mod2.
struct ModifierMasks {
    unsigned int alt = 1U << 3;
    unsigned int super = 1U << 6;
    unsigned int numLock = 1U << 4;
};

/// The keysym that grabs the stored key code, or none when the code has no X key.
std::optional<unsigned long> keysymForKeyCode(quint16 keyCode);

/// The stored key code of an X keysym (its unshifted, first-level form), or none.
std::optional<quint16> keyCodeForKeysym(unsigned long keysym);

/// The stored modifier bit of a modifier key (Shift, Control, Option, Command,
/// left or right), or 0 for every other stored key code.
quint64 modifierFlagForKeyCode(quint16 keyCode);

/// Whether the key is reported as a change of the modifier state rather than a
/// key press: the eight modifier keys and Caps Lock.
bool isFlagsKey(quint16 keyCode);

/// The other stored key code of the same modifier (left for right and back),
/// or none for a key that is no modifier.
std::optional<quint16> partnerModifierKeyCode(quint16 keyCode);

/// The X modifier mask for stored modifier bits; bits outside the four are ignored.
unsigned int x11ModifiersForFlags(quint64 flags, const ModifierMasks &masks);

/// The stored modifier bits of an X event state; lock masks are ignored.
quint64 flagsForX11State(unsigned int state, const ModifierMasks &masks);

/// Every combination of the lock masks (Caps Lock, NumLock) that a passive
/// grab must also cover so that it works whatever lock is on.
QList<unsigned int> lockMaskCombinations(const ModifierMasks &masks);

} // namespace X11KeyTable
