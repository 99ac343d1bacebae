// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/HUD/HUDPanel.h"
#include "Platform/Wayland/WaylandConnection.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickRenderControl;
class QQuickWindow;
class WaylandLayerSurface;

/// The floating display on a Wayland compositor with a layer shell: the same
/// HUDView.qml as the X11 window, drawn off-screen by Qt Quick's software
/// renderer (QQuickRenderControl) into frames that a surface on the overlay
/// layer shows. The surface never takes the keyboard, so the application
/// being dictated into keeps the focus; it takes the pointer over the
/// card's buttons only, and those events are handed to the scene so the
/// buttons click as in a window of their own.
class LayerShellHUDPanel : public HUDPanel
{
    Q_OBJECT
public:
    /// Shows `coordinator`'s state with `settings`, both handed to the view,
    /// on `connection`'s compositor.
    LayerShellHUDPanel(QObject *coordinator, QObject *settings, std::shared_ptr<WaylandConnection> connection,
                       QObject *parent = nullptr);
    ~LayerShellHUDPanel() override;

    QSizeF fittingSize() const override;
    QSizeF size() const override;
    void resize(QSizeF size) override;
    void move(QPointF topLeft) override;
    bool isVisible() const override;
    void orderFront() override;
    void orderOut() override;
    double alpha() const override { return m_alpha; }
    void setAlpha(double alpha) override;

private:
    void loadScene(QObject *coordinator, QObject *settings);
    void scheduleRender();
    void render();
    /// The scene drawn at its screen's pixel ratio.
    QImage grab();
    QRegion buttonsRegion() const;
    /// Where the surface and its buttons are, for the log.
    void logPlace() const;
    void deliver(const WaylandConnection::PointerEvent &event);

    std::unique_ptr<QQuickRenderControl> m_renderControl;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<WaylandLayerSurface> m_surface;
    QPointer<QQuickItem> m_root;
    QTimer m_renderTimer;
    QPoint m_offset;
    QRegion m_inputRegion;
    QPointF m_pointer;
    Qt::MouseButtons m_buttons;
    double m_alpha = 1;
};
