// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/LiveDesktopActions.h"

#include "Platform/Desktop/ActiveAppTracker.h"

#include <QGuiApplication>

// Answers the coordinator's desktop requests by handing activation to the shared tracker and text
// to a clipboard object owned here; both report success as a bool.
LiveDesktopActions::LiveDesktopActions(ActiveAppTracker &tracker)
    : m_tracker(tracker)
{
}

std::optional<QString> LiveDesktopActions::ownAppIdentifier() const
{
    const QString name = QGuiApplication::desktopFileName();
    // Qt gives an empty string when no name is set; nullopt keeps that from passing as an
    // identifier.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

bool LiveDesktopActions::activate(const QString &bundleID)
{
    return m_tracker.activateByIdentifier(bundleID);
}

bool LiveDesktopActions::writeClipboard(const QString &text)
{
    return m_clipboard.writeText(text, false);
}
