// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class AppCoordinator;

/// Controller of the floating dictation display. For now it only follows the
/// coordinator's request to show or hide the display and logs it; the main
/// window shows the status meanwhile.
class HUDController : public QObject
{
    Q_OBJECT
public:
    /// Follows `coordinator`, which must outlive the controller.
    explicit HUDController(AppCoordinator &coordinator, QObject *parent = nullptr);

    /// Whether the display is wanted on screen.
    bool isVisible() const { return m_visible; }

private:
    void follow();

    AppCoordinator &m_coordinator;
    bool m_visible = false;
};
