// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

/// What the coordinator asks of the desktop itself, outside the service
/// contracts: bringing the target application back to the front before the
/// text is pasted, and leaving text on the clipboard when delivery failed.
/// The application gives the X11 implementation; tests give a fake.
class DesktopActions
{
public:
    virtual ~DesktopActions() = default;

    /// This application's own identifier (desktop-file id), when known.
    virtual std::optional<QString> ownAppIdentifier() const = 0;
    /// Asks the desktop to activate a running application with that
    /// identifier; false when none runs.
    virtual bool activate(const QString &bundleID) = 0;
    /// Puts `text` on the clipboard as plain text in place of what was
    /// there; false when other applications could not read it there.
    virtual bool writeClipboard(const QString &text) = 0;
};
