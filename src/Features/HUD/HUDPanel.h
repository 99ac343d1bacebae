// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>

/// The floating window of the heads-up display as its controller drives it:
/// a borderless window above every other that never takes the keyboard focus.
/// Sizes and positions are logical pixels in desktop coordinates (y down).
class HUDPanel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// The size the content asks for.
    virtual QSizeF fittingSize() const = 0;
    /// The window's current size.
    virtual QSizeF size() const = 0;
    virtual void resize(QSizeF size) = 0;
    /// Moves the window's top-left corner.
    virtual void move(QPointF topLeft) = 0;
    /// Whether the window is mapped on the desktop.
    virtual bool isVisible() const = 0;
    /// Maps the window above the others without activating it.
    virtual void orderFront() = 0;
    /// Unmaps the window.
    virtual void orderOut() = 0;
    /// The window's opacity, 0…1.
    virtual double alpha() const = 0;
    virtual void setAlpha(double alpha) = 0;

Q_SIGNALS:
    /// The content asks for another size (a second line of text, say).
    void fittingSizeChanged();
};
