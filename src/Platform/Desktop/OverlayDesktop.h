// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRegion>

#include <memory>
#include <optional>

class QWindow;
class WaylandConnection;

/// What a floating overlay window (the dictation display) needs of the
/// window system beyond Qt's window flags.
class OverlayDesktop
{
public:
    virtual ~OverlayDesktop() = default;

    /// Before each mapping of `window`: shown on every virtual desktop, left
    /// out of the taskbar and the pager, kept above other windows and not
    /// given the focus when it appears. Creates the native window if needed.
    virtual void prepare(QWindow &window) = 0;
    /// Limits where `window` takes pointer input to `region` (window
    /// coordinates); clicks elsewhere reach the windows below it.
    virtual void setInputRegion(QWindow &window, const QRegion &region) = 0;
    /// Whether a compositing manager blends translucent windows with what
    /// lies below them; without one, transparent pixels show as black.
    virtual bool compositing() const = 0;
    /// The frame of the window that has the keyboard focus, in desktop
    /// coordinates; none when no window has it or it cannot be asked.
    virtual std::optional<QRect> focusedWindowFrame() const = 0;
    /// The compositor connection whose layer shell shows the display, drawn
    /// off-screen, where Qt's own windows cannot float without taking the
    /// focus; null when the display is a window of Qt's.
    virtual std::shared_ptr<WaylandConnection> layerShell() const { return nullptr; }
};
