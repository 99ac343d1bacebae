// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/DesktopActions.h"
#include "Platform/Clipboard/QtClipboard.h"

class ActiveAppTracker;

/// The coordinator's desktop actions on a live X11 desktop: activation
/// through the window manager, the clipboard through the X11 clipboard
/// layer. Main thread only.
class LiveDesktopActions final : public DesktopActions
{
public:
    /// `tracker` must outlive this object.
    explicit LiveDesktopActions(ActiveAppTracker &tracker);

    std::optional<QString> ownAppIdentifier() const override;
    bool activate(const QString &bundleID) override;
    bool writeClipboard(const QString &text) override;

private:
    ActiveAppTracker &m_tracker;
    QtClipboard m_clipboard;
};
