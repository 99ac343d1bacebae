// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/KeyCombo.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

/// Quenvo's entries among GNOME's custom keyboard shortcuts (the settings
/// daemon's media-keys "custom-keybindings" list in GSettings). Each entry
/// runs the D-Bus call that tells the running Quenvo about a press of one
/// combination (CompositorBindings::callCommand). GNOME runs it when the
/// keys go down, and again for every key repeat while they are held; it
/// never tells when they come up.
///
/// Quenvo's entries live under paths of their own ("…/quenvo-1/"); the
/// user's other entries keep their place in the list. Written only when the
/// user asks for it.
class GnomeCustomShortcuts
{
public:
    /// Whether this system has GNOME's custom-shortcut settings.
    static bool available();

    /// The combinations Quenvo's entries bind now (empty when none).
    static QList<KeyCombo> installed();

    /// Makes Quenvo's entries exactly one per combination of `combos`,
    /// keeping every other entry of the list; an empty list removes them.
    /// False with the reason in `error` when the settings cannot be written.
    static bool apply(const QList<KeyCombo> &combos, QString *error);

    /// What in GNOME already uses the combination's keys ("Activate the
    /// window menu"), when something does: GNOME then keeps them for that.
    static std::optional<QString> takenBy(const KeyCombo &combo);

    /// The keyboard's wait before a held key repeats (GNOME's keyboard
    /// settings; 500 ms where they are missing).
    static std::chrono::milliseconds keyRepeatDelay();
};
