// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/AppTheme.h"
#include "Support/AtSpiDriver.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

/// The checks of the running application's pictures, for one look (colour
/// theme and appearance): each takes what it needs from the screen and from
/// the accessibility tree of the window in `app`, and reports failures to
/// the running test.
class PictureChecks
{
public:
    PictureChecks(AtSpiDriver &app, AppTheme theme, bool dark);

    /// The window `frame` (screen coordinates), once still, saved as `name` in `folder`.
    QImage capture(const QRect &frame, const QString &name, const QString &folder) const;

    /// The colour covering most of `area` (screen coordinates, inside
    /// `frame`, which `picture` shows) is dark in the dark appearance and
    /// light in the light one.
    void expectBackground(const QImage &picture, const QRect &frame, const QRect &area) const;
    /// The main window's page, sidebar and menu bar each follow the
    /// appearance; `sidebarRow` is one of the sidebar's rows.
    void expectWindowParts(const QImage &picture, const QRect &window, const QRect &sidebarRow) const;
    /// The main window's page beside the sidebar (whose row is
    /// `sidebarRow`), below the menu bar and the banner's place.
    static QRect pageArea(const QRect &window, const QRect &sidebarRow);
    /// No showing control reaches past the left or right edge of `frame`.
    void expectInside(const QRect &frame);
    /// No control of `controls` reaches past the left or right edge of `frame`.
    void expectInside(const QRect &frame, const QList<AtSpiDriver::Shown> &controls);
    /// Every showing control of `role` inside `frame` (which `picture`
    /// shows) has something drawn on it that stands out from its background
    /// (contrast 3:1 at least): no grey on grey.
    void expectTextsRead(const QRect &frame, const QImage &picture, const QString &role);
    /// Every sidebar row's icon stands out from the row behind it.
    void expectSidebarIconsStandOut();

    /// Presses `key` (xdotool's name) in the window `frame`, then expects a
    /// focused control in view inside it with the design system's ring
    /// around it, and every control inside the window; the picture is saved
    /// as `name` in `folder`.
    void expectRingAfter(const QString &key, const QRect &frame, const QString &name, const QString &folder);
    /// Whether the colour covering most of `area` (screen coordinates) is dark.
    static bool looksDark(const QRect &area);
    /// Checks pictures of another appearance from now on.
    void setDark(bool dark);

    /// Whether the control that has the keyboard focus is `role` `name`.
    bool focusedIs(const QString &role, const QString &name);
    /// Waits until the window `frame` looks different from `before`.
    static bool waitForChange(const QRect &frame, const QImage &before);

private:
    AtSpiDriver &m_app;
    AppTheme m_theme;
    QColor m_accent;
    bool m_dark;
};
