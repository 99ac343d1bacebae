// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignSystem/PaintedPicture.h"

#include <QColor>
#include <QtQmlIntegration>

/// A rounded rectangle's outline stroked inside its edge with a vertical
/// gradient: the light rim along the top of cards and buttons, fading to
/// nothing at the bottom.
class GradientRim : public PaintedPicture
{
    Q_OBJECT
    QML_ELEMENT
    /// Corner radius of the outline.
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY rimChanged)
    /// Stroke width, drawn wholly inside the edge.
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY rimChanged)
    /// Colour at the top.
    Q_PROPERTY(QColor topColor READ topColor WRITE setTopColor NOTIFY rimChanged)
    /// Colour at the bottom.
    Q_PROPERTY(QColor bottomColor READ bottomColor WRITE setBottomColor NOTIFY rimChanged)

public:
    explicit GradientRim(QQuickItem *parent = nullptr);

    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal value);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal value);
    QColor topColor() const { return m_topColor; }
    void setTopColor(const QColor &value);
    QColor bottomColor() const { return m_bottomColor; }
    void setBottomColor(const QColor &value);

    void paint(QPainter *painter, const QSizeF &size) override;

protected:
    qreal sideWidth() const override;

Q_SIGNALS:
    void rimChanged();

private:
    void changed();

    qreal m_cornerRadius = 0;
    qreal m_lineWidth = 1;
    QColor m_topColor = Qt::white;
    QColor m_bottomColor = Qt::transparent;
};
