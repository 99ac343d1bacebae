// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/PaintedPicture.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

PaintedPicture::PaintedPicture(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QSGNode *PaintedPicture::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // A new node for each picture: it owns its texture, and deleting the old
    // node deletes the old picture with it.
    delete oldNode;
    const QRect area = boundingRect().toAlignedRect();
    const qreal dpr = window()->effectiveDevicePixelRatio();
    const QSize pixels = area.size() * dpr;
    if (pixels.isEmpty())
        return nullptr;
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        if (antialiasing())
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                   | QPainter::SmoothPixmapTransform);
        painter.scale(qreal(pixels.width()) / area.width(), qreal(pixels.height()) / area.height());
        paint(&painter);
    }
    QSGImageNode *node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(picture));
    node->setOwnsTexture(true);
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setSourceRect(QRectF(QPointF(0, 0), pixels));
    node->setRect(area);
    return node;
}
