// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

/// What a desktop that holds Quenvo's shortcuts itself (through the
/// global-shortcuts portal) made of them, for the Hotkeys page and the log.
struct HeldShortcuts {
    enum class Status {
        none,    ///< the desktop does not hold the shortcuts in this session
        waiting, ///< asked, no answer yet
        bound,   ///< the desktop holds them (triggers tells how)
        refused, ///< the portal answered with an error or a refusal
        missing, ///< no portal with global shortcuts on the bus
    };
    Status status = Status::none;
    /// The portal's error or refusal, in its words; empty otherwise.
    QString problem;
    /// Each combination (its action name, "Alt+space") → the trigger the
    /// desktop shows for it ("Alt+Space"); empty when it left it unassigned.
    QVariantMap triggers;

    /// What the user should know and do when the desktop does not hold the
    /// shortcuts (portal missing or refusing); none otherwise.
    std::optional<QString> problemNotice() const;

    bool operator==(const HeldShortcuts &) const = default;
};
