// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignSystem/PaintedPicture.h"

#include <QColor>
#include <QtQmlIntegration>

/// A rounded rectangle's dashed outline, stroked inside its edge: the border
/// of drop areas and of hints that stand for content to come.
class DashedOutline : public PaintedPicture
{
    Q_OBJECT
    QML_ELEMENT
    /// Corner radius of the outline.
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY outlineChanged)
    /// Stroke width, drawn wholly inside the edge.
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY outlineChanged)
    /// Length of a dash and of a gap, in points.
    Q_PROPERTY(qreal dash READ dash WRITE setDash NOTIFY outlineChanged)
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY outlineChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY outlineChanged)

public:
    explicit DashedOutline(QQuickItem *parent = nullptr);

    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal value);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal value);
    qreal dash() const { return m_dash; }
    void setDash(qreal value);
    qreal gap() const { return m_gap; }
    void setGap(qreal value);
    QColor color() const { return m_color; }
    void setColor(const QColor &value);

    void paint(QPainter *painter, const QSizeF &size) override;

Q_SIGNALS:
    void outlineChanged();

private:
    void set(qreal &field, qreal value);

    qreal m_cornerRadius = 0;
    qreal m_lineWidth = 1;
    qreal m_dash = 6;
    qreal m_gap = 5;
    QColor m_color = Qt::gray;
};
