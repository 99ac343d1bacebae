// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/KeyCombo.h"
#include "Platform/Desktop/HotkeyBackend.h"

#include <QString>
#include <QStringList>

#include <optional>

/// The compositor's own key bindings as Quenvo's shortcut road on desktops
/// without a shortcut service of their own (sway, Hyprland, river…): the
/// user binds each shortcut in the compositor's configuration to a D-Bus
/// call into the running Quenvo, one on press and one on release, and
/// Quenvo binds the cancel key itself (through the compositor's command
/// tool) only while a dictation runs, so that the key keeps its use the
/// rest of the time.
namespace CompositorBindings {

/// Quenvo's name on the session bus and the object and interface of the call.
inline constexpr const char *busName = "com.dovrel.quenvo";
inline constexpr const char *objectPath = "/com/dovrel/quenvo";
inline constexpr const char *interfaceName = "com.dovrel.quenvo.Hotkeys";

/// The compositors whose configuration lines Quenvo can write.
/// GNOME runs a command on a press only: it has no release and no command
/// tool (see GnomeCustomShortcuts).
enum class Compositor { sway, hyprland, river, gnome, other };

/// The compositor of a desktop named `desktopNames` (XDG_CURRENT_DESKTOP's list).
Compositor compositorFor(const QStringList &desktopNames);

/// The action name of a combination in the D-Bus call: its modifiers
/// ("Ctrl", "Alt", "Shift", "Super") and the key's XKB keysym name, joined
/// by '+' ("Alt+space", "Ctrl+Shift+d"); none when the key has no keysym.
std::optional<QString> actionFor(const KeyCombo &combo);

/// The combination in the global-shortcuts portal's trigger notation
/// ("ALT+space", "CTRL+SHIFT+d", "LOGO+F9"); none when the key has no keysym.
std::optional<QString> portalTrigger(const KeyCombo &combo);

/// The combination an action names; none when it names none.
std::optional<KeyCombo> comboFor(const QString &action);

/// The key event of `combo` going down (`press`) or up, as the shortcut
/// service expects it from a grab (a modifier-only combination is a
/// modifier change).
HotkeyBackendEvent eventFor(const KeyCombo &combo, bool press);

/// The combination as GNOME's settings write it ("<Control><Alt>d"); none
/// when the key has no keysym.
std::optional<QString> gnomeAccelerator(const KeyCombo &combo);

/// The shell command that tells Quenvo about a press or a release.
QString callCommand(const QString &action, bool press);

/// The lines to add to the compositor's configuration for `combo` (press and
/// release); for an unknown compositor, the two commands to bind in words.
QStringList configLines(Compositor compositor, const KeyCombo &combo);

/// Where those lines go, in words ("~/.config/sway/config"); empty when unknown.
QString configFile(Compositor compositor);

/// The program and arguments that bind (or unbind) `combo` to a press call
/// at run time, without repeat; none for a compositor Quenvo cannot command.
std::optional<QStringList> runtimeBind(Compositor compositor, const KeyCombo &combo);
std::optional<QStringList> runtimeUnbind(Compositor compositor, const KeyCombo &combo);

} // namespace CompositorBindings
