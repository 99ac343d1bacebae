// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Wayland/ChordKeySynth.h"

/// KeySynth over the compositor's virtual-keyboard protocol
/// (zwp_virtual_keyboard_v1, wlroots compositors). One keyboard is created
/// at construction and kept for the object's life, with a complete keymap:
/// the seat's own when the seat has a keyboard, else one compiled by
/// xkbcommon from the system's default layout. A keyboard made per paste
/// with a minimal keymap is ignored by GTK, and a headless seat has no
/// keyboard at all until one exists.
///
/// The chord presses the real Control (and Shift) keys as well as setting
/// the modifier state (a virtual keyboard's keys are its own, so keys the
/// user holds on another keyboard do not change the chord).
class WaylandKeySynth : public ChordKeySynth
{
public:
    explicit WaylandKeySynth(std::shared_ptr<WaylandConnection> connection);

private:
    class VirtualKeyboard;
};
