// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/KeySynth.h"

#include <QByteArray>

#include <memory>

class WaylandConnection;
struct zwp_virtual_keyboard_v1;

/// KeySynth over the compositor's virtual-keyboard protocol
/// (zwp_virtual_keyboard_v1, wlroots compositors). One keyboard is created
/// at construction and kept for the object's life, with a complete keymap:
/// the seat's own when the seat has a keyboard, else one compiled by
/// xkbcommon from the system's default layout. A keyboard made per paste
/// with a minimal keymap is ignored by GTK, and a headless seat has no
/// keyboard at all until one exists.
///
/// The chord presses the real Control (and Shift) keys as well as setting
/// the modifier state. Whether a key is held cannot be asked on Wayland:
/// isNonModifierKeyDown() answers false (a virtual keyboard's keys are its
/// own, so keys the user holds on another keyboard do not change the chord).
class WaylandKeySynth : public KeySynth
{
public:
    explicit WaylandKeySynth(std::shared_ptr<WaylandConnection> connection);
    ~WaylandKeySynth() override;

    bool isAvailable() override;
    bool isNonModifierKeyDown() override { return false; }
    bool paste(PasteChord chord) override;

    /// The keymap the keyboard was given (XKB text); empty when none.
    QByteArray keymap() const;

private:
    struct State;

    std::shared_ptr<WaylandConnection> m_connection;
    std::unique_ptr<State> m_state; // used on the connection's thread only
};
