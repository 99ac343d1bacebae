// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/DesktopHUDScreens.h"

#include "Platform/Desktop/OverlayDesktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

// Answers each question afresh from Qt and the window system and caches nothing. The index from
// mainScreen() counts in the same QGuiApplication::screens() order as the list from screens(), so
// it can be used to look up an entry there.
DesktopHUDScreens::DesktopHUDScreens(const OverlayDesktop &desktop)
    : m_desktop(desktop)
{
}

QList<HUDScreens::Screen> DesktopHUDScreens::screens() const
{
    QList<Screen> list;
    for (const QScreen *screen : QGuiApplication::screens())
        list.append({QRectF(screen->geometry()), QRectF(screen->availableGeometry())});
    return list;
}

std::optional<int> DesktopHUDScreens::mainScreen() const
{
    const auto focused = m_desktop.focusedWindowFrame();
    if (!focused)
        return std::nullopt;
    const QList<QScreen *> all = QGuiApplication::screens();
    for (int i = 0; i < all.size(); ++i) {
        // The window's center decides, so a window spanning two screens counts for one.
        if (all.at(i)->geometry().contains(focused->center()))
            return i;
    }
    return std::nullopt;
}

QPointF DesktopHUDScreens::pointer() const { return QCursor::pos(); }
