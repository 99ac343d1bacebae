// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// The headless desktop's window manager (openbox) takes Alt+Space for its
/// window menu. End-to-end tests that dictate with the default shortcut free
/// it, as a user who wants that shortcut would, and give it back afterwards.
namespace OpenboxShortcuts {

/// Writes a user configuration without the Alt+Space binding and reloads
/// openbox; does nothing when the system configuration is missing.
void freeAltSpace();
/// Removes that configuration and reloads openbox. Call it only once no
/// application holds Alt+Space: otherwise openbox's own grab fails without
/// a word and Alt+Space stays free for the rest of the desktop session.
void restore();

} // namespace OpenboxShortcuts
