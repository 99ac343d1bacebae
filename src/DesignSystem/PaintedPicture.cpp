// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/PaintedPicture.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <cmath>
#include <memory>

namespace {

// Columns painted for a stretched middle: the scene graph draws from the
// centre one, and a smooth stretch also reads its neighbours.
constexpr int middleColumns = 3;

// The nodes of one picture, which owns the texture they share.
class PictureNode : public QSGNode
{
public:
    explicit PictureNode(QSGTexture *texture)
        : m_texture(texture)
    {
    }
    ~PictureNode() override
    {
        while (QSGNode *child = firstChild())
            delete child; // before the texture they show
    }

    void show(QQuickWindow &window, const QRectF &source, const QRectF &target, bool smooth)
    {
        QSGImageNode *node = window.createImageNode();
        node->setTexture(m_texture.get());
        node->setFiltering(smooth ? QSGTexture::Linear : QSGTexture::Nearest);
        node->setSourceRect(source);
        node->setRect(target);
        appendChildNode(node);
    }

private:
    std::unique_ptr<QSGTexture> m_texture;
};

} // namespace


PaintedPicture::PaintedPicture(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QSGNode *PaintedPicture::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // New nodes for each picture: they own its texture, and deleting the old
    // ones deletes the old picture with them.
    delete oldNode;
    const QRectF area = boundingRect().toAlignedRect();
    const QSize pixels = area.size().toSize() * window()->effectiveDevicePixelRatio();
    if (pixels.isEmpty())
        return nullptr;
    const qreal scaleX = pixels.width() / area.width();
    const qreal scaleY = pixels.height() / area.height();
    const int side = int(std::ceil(sideWidth() * scaleX));
    const bool stretched = side > 0 && pixels.width() > 2 * side + middleColumns;
    const QSize painted = stretched ? QSize(2 * side + middleColumns, pixels.height()) : pixels;
    QImage picture(painted, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        if (antialiasing())
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                   | QPainter::SmoothPixmapTransform);
        painter.scale(scaleX, scaleY);
        paint(&painter, QSizeF(width() - (pixels.width() - painted.width()) / scaleX, height()));
    }
    auto *node = new PictureNode(window()->createTextureFromImage(picture));
    if (!stretched) {
        node->show(*window(), QRectF(QPointF(0, 0), pixels), area, smooth());
        return node;
    }
    // The sides as painted, the centre column stretched between them.
    const qreal sideItem = side / scaleX;
    const qreal h = pixels.height();
    node->show(*window(), QRectF(0, 0, side, h), QRectF(area.x(), area.y(), sideItem, area.height()), smooth());
    // Every column of the middle is the same, so the nearest one is exact;
    // a smooth stretch would cost the software renderer a filtered draw of
    // the whole middle at every frame that touches it.
    node->show(*window(), QRectF(side + middleColumns / 2, 0, 1, h),
               QRectF(area.x() + sideItem, area.y(), area.width() - 2 * sideItem, area.height()), false);
    node->show(*window(), QRectF(side + middleColumns, 0, side, h),
               QRectF(area.right() - sideItem, area.y(), sideItem, area.height()), smooth());
    return node;
}
