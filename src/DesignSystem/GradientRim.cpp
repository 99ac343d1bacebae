// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/GradientRim.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// Strokes a rounded outline whose colour runs from top to bottom. Each setter ignores an unchanged
// value and hands a real change to changed(), which notifies QML and asks for a repaint.
// sideWidth() tells the base class which columns differ, so paint() may be given a size narrower
// than the item and must draw to that size.
GradientRim::GradientRim(QQuickItem *parent)
    : PaintedPicture(parent)
{
    setAntialiasing(true);
}

void GradientRim::changed()
{
    Q_EMIT rimChanged();
    update();
}

void GradientRim::setCornerRadius(qreal value)
{
    if (!qFuzzyCompare(value, m_cornerRadius)) {
        m_cornerRadius = value;
        changed();
    }
}

void GradientRim::setLineWidth(qreal value)
{
    if (!qFuzzyCompare(value, m_lineWidth)) {
        m_lineWidth = value;
        changed();
    }
}

void GradientRim::setTopColor(const QColor &value)
{
    if (value != m_topColor) {
        m_topColor = value;
        changed();
    }
}

void GradientRim::setBottomColor(const QColor &value)
{
    if (value != m_bottomColor) {
        m_bottomColor = value;
        changed();
    }
}

// In item units: radius 12 and line width 1 give 14 at each side.
qreal GradientRim::sideWidth() const
{
    // The rounded corners and the antialiased edge.
    return m_cornerRadius + m_lineWidth + 1;
}

void GradientRim::paint(QPainter *painter, const QSizeF &size)
{
    if (m_lineWidth <= 0 || size.width() <= m_lineWidth || size.height() <= m_lineWidth)
        return;
    // The gradient must vary only with height: the columns between the corners are then alike, as
    // sideWidth() promises, and can be stretched.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, m_topColor);
    gradient.setColorAt(1, m_bottomColor);
    // Insetting the path by half the line width puts the stroke's outer edge on the bounds.
    const qreal half = m_lineWidth / 2;
    const qreal radius = qMax(0.0, m_cornerRadius - half);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size).adjusted(half, half, -half, -half), radius, radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QBrush(gradient), m_lineWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}
