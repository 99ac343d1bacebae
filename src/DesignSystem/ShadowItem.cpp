// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/ShadowItem.h"

#include "DesignSystem/ShadowBlur.h"

#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

/// The blurred shape `key` describes, made by `make` unless it was made
/// lately: the cards of a list share a few sizes, and blurring is the
/// costly part of drawing one. A few shapes are kept (about 2 MB).
QImage blurredShape(const QString &key, const std::function<QImage()> &make)
{
    static QMutex mutex; // painted items may be painted on the render thread
    static QCache<QString, QImage> shapes(2 * 1024 * 1024);
    const QMutexLocker lock(&mutex);
    if (const QImage *kept = shapes.object(key))
        return *kept;
    auto *made = new QImage(make());
    const QImage result = *made;
    shapes.insert(key, made, qsizetype(made->sizeInBytes()));
    return result;
}

} // namespace

ShadowItem::ShadowItem(QQuickItem *parent)
    : PaintedPicture(parent)
{
    setAntialiasing(true);
}

void ShadowItem::setAndUpdate(qreal &field, qreal value)
{
    if (qFuzzyCompare(field, value))
        return;
    field = value;
    Q_EMIT shapeChanged();
    update();
}

void ShadowItem::setCornerRadius(qreal value)
{
    setAndUpdate(m_cornerRadius, value);
}

void ShadowItem::setBlur(qreal value)
{
    setAndUpdate(m_blur, value);
}

void ShadowItem::setOffsetY(qreal value)
{
    setAndUpdate(m_offsetY, value);
}

void ShadowItem::setColor(const QColor &value)
{
    if (value == m_color)
        return;
    m_color = value;
    Q_EMIT shapeChanged();
    update();
}

qreal ShadowItem::extent() const
{
    // A Gaussian of deviation blur/2 has faded to nothing visible at 1.5·blur.
    return std::ceil(m_blur * 1.5 + std::abs(m_offsetY));
}

qreal ShadowItem::sideWidth() const
{
    // The blur reaches at most `extent` on either side of the shape's
    // rounded corners.
    return 2 * extent() + m_cornerRadius + 1;
}

void ShadowItem::paint(QPainter *painter, const QSizeF &size)
{
    if (m_color.alpha() == 0 || size.width() <= 0 || size.height() <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal e = extent();
    const QRectF shape(e, e + m_offsetY, size.width() - 2 * e, size.height() - 2 * e);
    if (shape.width() <= 0 || shape.height() <= 0)
        return;

    const QSize pixels(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)));
    // The size itself, not its pixels: shapes a fraction of a pixel apart differ.
    const QString key = u"%1x%2 %3 %4 %5 %6"_s.arg(size.width()).arg(size.height()).arg(dpr).arg(m_cornerRadius)
                            .arg(m_blur).arg(m_offsetY);
    const QImage alpha = blurredShape(key, [&] {
        QImage mask(pixels, QImage::Format_Alpha8);
        mask.fill(0);
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        QPainterPath path;
        path.addRoundedRect(shape, m_cornerRadius, m_cornerRadius);
        p.fillPath(path, Qt::black);
        p.end();
        return ShadowBlur::blurredAlpha(mask, m_blur / 2 * dpr);
    });

    QImage shadow(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(m_color);
    {
        QPainter p(&shadow);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, alpha);
    }
    shadow.setDevicePixelRatio(dpr);
    painter->drawImage(QPointF(0, 0), shadow);
}
