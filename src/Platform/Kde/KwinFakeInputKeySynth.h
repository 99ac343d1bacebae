// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Wayland/ChordKeySynth.h"

/// KeySynth over KWin's fake-input protocol (org_kde_kwin_fake_input v4).
/// KWin offers it only to clients it trusts: a program whose path is the
/// Exec of an installed desktop entry listing the interface under
/// X-KDE-Wayland-Interfaces (Quenvo's own entry does). The keys are evdev
/// codes that KWin runs through the seat's keymap, so the chord is found in
/// that keymap; KWin tracks the modifiers itself.
class KwinFakeInputKeySynth : public ChordKeySynth
{
public:
    explicit KwinFakeInputKeySynth(std::shared_ptr<WaylandConnection> connection);

private:
    class FakeInput;
};
