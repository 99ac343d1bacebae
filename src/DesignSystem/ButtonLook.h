// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQmlIntegration>

/// Everything about a styled button that depends on its size and state:
/// paddings, corner radius, the opacities of fill, rim and glow, the glow's
/// blur and offset, and the pressed scale.
struct ButtonLook
{
    Q_GADGET
    QML_VALUE_TYPE(buttonLook)
    Q_PROPERTY(qreal horizontalPadding MEMBER horizontalPadding CONSTANT)
    Q_PROPERTY(qreal verticalPadding MEMBER verticalPadding CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(qreal fillOpacity MEMBER fillOpacity CONSTANT)
    Q_PROPERTY(qreal rimOpacity MEMBER rimOpacity CONSTANT)
    Q_PROPERTY(qreal shadowOpacity MEMBER shadowOpacity CONSTANT)
    Q_PROPERTY(qreal shadowBlur MEMBER shadowBlur CONSTANT)
    Q_PROPERTY(qreal shadowOffsetY MEMBER shadowOffsetY CONSTANT)
    Q_PROPERTY(qreal scale MEMBER scale CONSTANT)

public:
    qreal horizontalPadding = 0;
    qreal verticalPadding = 0;
    qreal radius = 0;
    qreal fillOpacity = 1;
    qreal rimOpacity = 0;
    qreal shadowOpacity = 0;
    qreal shadowBlur = 0;
    qreal shadowOffsetY = 0;
    qreal scale = 1;

    /// The filled call-to-action button. A disabled button is never drawn pressed.
    static ButtonLook primary(bool large, bool pressed, bool enabled);
    /// The quiet bordered button; it has no disabled look. `fillOpacity` is
    /// the surface fill's, `shadowOpacity` the effective opacity of its black shadow.
    static ButtonLook secondary(bool pressed);
    /// The text-only button; `fillOpacity` is its soft background's.
    static ButtonLook ghost(bool pressed);

    /// How long a change of the pressed state animates, in milliseconds (ease-out).
    static constexpr int pressAnimationMs = 120;

    friend bool operator==(const ButtonLook &, const ButtonLook &) = default;
};
