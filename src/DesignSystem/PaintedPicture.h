// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQuickItem>
#include <QtQmlIntegration>

class QPainter;

/// An item that paint() draws into one picture, which the scene graph keeps
/// as its only copy. QQuickPaintedItem keeps two of the item's size with the
/// software renderer (its node's own and the texture's) and a spare one with
/// OpenGL: for the shadows and rims of every card that was memory held for
/// nothing. For shapes that change rarely: each change of the item's size or
/// each update() paints the whole picture again.
class PaintedPicture : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedPicture(QQuickItem *parent = nullptr);

    /// Draws the item in item coordinates (the painter is already scaled to
    /// the screen's pixels).
    virtual void paint(QPainter *painter) = 0;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};
