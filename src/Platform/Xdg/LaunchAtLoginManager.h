// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Starts Quenvo when the user logs in, through an XDG autostart entry
/// ($XDG_CONFIG_HOME/autostart/quenvo.desktop). Keeps no state: the entry on
/// disk is the state.
class LaunchAtLoginManager
{
public:
    /// What setEnabled() achieved.
    struct Result {
        /// Whether Quenvo now starts at login; differs from the request on failure,
        /// so a caller that stores it puts its switch back.
        bool enabled = false;
        /// Why the request failed, for the user; empty on success.
        QString error;
    };

    /// Writes (true) or removes (false) the autostart entry. An entry that is
    /// already as requested is left alone. `executable` defaults to this program.
    static Result setEnabled(bool enabled, const QString &executable = {});

    /// Whether an autostart entry for Quenvo exists and is not hidden.
    static bool isEnabled();

    /// Where the autostart entry lives.
    static QString autostartPath();

    /// The entry that starts `executable`; empty when the path cannot be
    /// written into an entry (it holds a line break or another control character).
    static QString desktopEntry(const QString &executable);
};
