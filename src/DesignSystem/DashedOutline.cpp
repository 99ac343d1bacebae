// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/DashedOutline.h"

#include <QPainter>
#include <QPainterPath>

// Strokes a dashed rounded rectangle that stays within the item's bounds. The numeric setters
// share set(), which, like setColor(), drops an unchanged value and otherwise emits
// outlineChanged() and asks for a repaint. paint() then reads the stored fields afresh.
DashedOutline::DashedOutline(QQuickItem *parent)
    : PaintedPicture(parent)
{
    setAntialiasing(true);
}

void DashedOutline::set(qreal &field, qreal value)
{
    if (qFuzzyCompare(field, value))
        return;
    field = value;
    Q_EMIT outlineChanged();
    update();
}

void DashedOutline::setCornerRadius(qreal value) { set(m_cornerRadius, value); }
void DashedOutline::setLineWidth(qreal value) { set(m_lineWidth, value); }
void DashedOutline::setDash(qreal value) { set(m_dash, value); }
void DashedOutline::setGap(qreal value) { set(m_gap, value); }

void DashedOutline::setColor(const QColor &value)
{
    if (value == m_color)
        return;
    m_color = value;
    Q_EMIT outlineChanged();
    update();
}

void DashedOutline::paint(QPainter *painter, const QSizeF &size)
{
    // Such a size leaves no rectangle after the inset below, and a zero width would be a divisor
    // in the dash pattern.
    if (m_lineWidth <= 0 || size.width() <= m_lineWidth || size.height() <= m_lineWidth)
        return;
    // A stroke is centred on its path, so the path moves in by half: width 2 and radius 8 give an
    // inset of 1 and a path radius of 7.
    const qreal half = m_lineWidth / 2;
    const qreal radius = qMax(0.0, m_cornerRadius - half);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size).adjusted(half, half, -half, -half), radius, radius);
    QPen pen(m_color, m_lineWidth);
    // A pen's dash pattern is in units of its width.
    pen.setDashPattern({qMax(0.1, m_dash / m_lineWidth), qMax(0.1, m_gap / m_lineWidth)});
    // Flat caps keep each dash at its set length; the pen's default square caps would extend it
    // into the gaps.
    pen.setCapStyle(Qt::FlatCap);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}
