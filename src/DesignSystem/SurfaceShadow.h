// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

/// The shadow a card casts: colour, blur radius and downward offset, in points.
struct SurfaceShadow
{
    Q_GADGET
    QML_VALUE_TYPE(surfaceShadow)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(qreal blur MEMBER blur CONSTANT)
    Q_PROPERTY(qreal offsetY MEMBER offsetY CONSTANT)

public:
    QColor color = Qt::transparent;
    qreal blur = 0;
    qreal offsetY = 0;

    /// The shadow of elevation `level`: 0 none, 1 soft, 2 medium; every
    /// other level (3 and above, and negative levels) the strongest.
    static SurfaceShadow forElevation(int level);

    friend bool operator==(const SurfaceShadow &, const SurfaceShadow &) = default;
};
