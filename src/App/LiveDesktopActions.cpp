// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/LiveDesktopActions.h"

#include "Platform/X11/ActiveAppTracker.h"

#include <QClipboard>
#include <QGuiApplication>

const QString LiveDesktopActions::applicationID = QStringLiteral("com.dovrel.quenvo");

LiveDesktopActions::LiveDesktopActions(ActiveAppTracker &tracker)
    : m_tracker(tracker)
{
}

std::optional<QString> LiveDesktopActions::ownBundleID() const
{
    return applicationID;
}

bool LiveDesktopActions::activate(const QString &bundleID)
{
    return m_tracker.activateByIdentifier(bundleID);
}

void LiveDesktopActions::writeClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}
