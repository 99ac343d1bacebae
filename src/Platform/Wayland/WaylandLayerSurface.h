// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Wayland/WaylandConnection.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRegion>

#include <memory>

/// A surface on the compositor's overlay layer (zwlr_layer_shell_v1, offered
/// by wlroots compositors and KWin) made on Quenvo's own connection: above
/// every window, on no taskbar, never given the keyboard, so the focused
/// application keeps it. It shows frames drawn elsewhere (images copied
/// into shared memory), sits at a distance from the top-left corner of the
/// output the compositor picks, and takes pointer input only inside its
/// input region; the pointer's events there come back as pointerEvent().
///
/// Called on the main thread; the Wayland objects live on the connection's
/// thread.
class WaylandLayerSurface : public QObject
{
    Q_OBJECT
public:
    /// `name` is the surface's namespace, which compositors show in their
    /// tools and match rules on.
    WaylandLayerSurface(std::shared_ptr<WaylandConnection> connection, const QString &name);
    ~WaylandLayerSurface() override;

    /// Whether the compositor offers the layer shell.
    bool isAvailable() const;
    /// Maps the surface (again) with `frame`, whose size (in logical pixels:
    /// an integer device pixel ratio makes a frame for a scaled output)
    /// becomes the surface's, `offset` from the output's top-left corner.
    void show(const QImage &frame, QPoint offset, const QRegion &inputRegion);
    /// Unmaps the surface; the next show() maps it anew.
    void hide();
    bool isShown() const { return m_shown; }
    /// A new frame (size changes follow it).
    void present(const QImage &frame);
    void move(QPoint offset);
    QPoint offset() const { return m_offset; }
    /// Where the surface takes pointer input (surface coordinates); the
    /// pointer passes through everywhere else.
    void setInputRegion(const QRegion &region);

Q_SIGNALS:
    void pointerEvent(WaylandConnection::PointerEvent event);
    /// The compositor took the surface away (its output went, say).
    void closed();

private:
    struct State;

    std::shared_ptr<WaylandConnection> m_connection;
    std::shared_ptr<State> m_state; // used on the connection's thread only
    QPoint m_offset;
    bool m_shown = false;
};
