// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQuickItem>
#include <QtQmlIntegration>

class QPainter;

/// An item that paint() draws into one picture, which the scene graph keeps
/// as its only copy. QQuickPaintedItem keeps two of the item's size with the
/// software renderer (its node's own and the texture's) and a spare one with
/// OpenGL: for the shadows and rims of every card that was memory held for
/// nothing. A shape whose columns are all alike between its two sides (a
/// card's shadow or rim) says how wide its sides are: only they and a few
/// middle columns are painted, and the scene graph stretches the middle
/// across. For shapes that change rarely: each change of the item's size or
/// each update() paints the picture again.
class PaintedPicture : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedPicture(QQuickItem *parent = nullptr);

    /// Draws the item's picture, `size` large (the item's, or narrower when
    /// the middle is stretched), in item coordinates: the painter is already
    /// scaled to the screen's pixels.
    virtual void paint(QPainter *painter, const QSizeF &size) = 0;

protected:
    /// How far the picture changes from its left and from its right edge:
    /// every column between is the same (0: it may change anywhere).
    virtual qreal sideWidth() const { return 0; }

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};
