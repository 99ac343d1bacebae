// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignSystem/PaintedPicture.h"

#include <QColor>
#include <QtQmlIntegration>

/// The soft shadow of a rounded rectangle. Place it behind the shape with
/// `x`/`y` at −extent and its size the shape's plus 2·extent: it draws the
/// shape's outline, moved down by `offsetY`, blurred by `blur` points (the
/// blur radius; the Gaussian's deviation is half of it), in `color`.
class ShadowItem : public PaintedPicture
{
    Q_OBJECT
    QML_ELEMENT
    /// Corner radius of the shape that casts the shadow.
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY shapeChanged)
    /// Blur radius in points.
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY shapeChanged)
    /// Downward offset in points.
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY shapeChanged)
    /// Shadow colour (with its opacity).
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shapeChanged)
    /// How far the item reaches beyond the shape on each side.
    Q_PROPERTY(qreal extent READ extent NOTIFY shapeChanged)

public:
    explicit ShadowItem(QQuickItem *parent = nullptr);

    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal value);
    qreal blur() const { return m_blur; }
    void setBlur(qreal value);
    qreal offsetY() const { return m_offsetY; }
    void setOffsetY(qreal value);
    QColor color() const { return m_color; }
    void setColor(const QColor &value);
    /// The reach beyond the shape: enough for the blur's visible tail and the offset.
    qreal extent() const;

    void paint(QPainter *painter, const QSizeF &size) override;

protected:
    qreal sideWidth() const override;

Q_SIGNALS:
    void shapeChanged();

private:
    void setAndUpdate(qreal &field, qreal value);

    qreal m_cornerRadius = 0;
    qreal m_blur = 0;
    qreal m_offsetY = 0;
    QColor m_color = Qt::transparent;
};
