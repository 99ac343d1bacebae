// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

/// How one round control of the floating display looks in its state:
/// opacities are of the button's tint.
struct HUDControlLook
{
    Q_GADGET
    QML_VALUE_TYPE(hudControlLook)
    Q_PROPERTY(double fillOpacity MEMBER fillOpacity CONSTANT)
    /// 0: no rim.
    Q_PROPERTY(double rimOpacity MEMBER rimOpacity CONSTANT)
    /// 0: no shadow.
    Q_PROPERTY(double shadowOpacity MEMBER shadowOpacity CONSTANT)
    Q_PROPERTY(double shadowRadius MEMBER shadowRadius CONSTANT)
    Q_PROPERTY(double scale MEMBER scale CONSTANT)
    Q_PROPERTY(double iconSize MEMBER iconSize CONSTANT)

public:
    double fillOpacity = 0;
    double rimOpacity = 0;
    double shadowOpacity = 0;
    double shadowRadius = 0;
    double scale = 1;
    double iconSize = 11;
};

/// The numbers of the floating display's controls and activity indicators,
/// for its QML to draw with.
class HUDLooks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Diameter of a control.
    static constexpr double controlSize = 32;
    /// The processing band is never narrower than this.
    static constexpr double minimumBandWidth = 70;

    using QObject::QObject;

    /// A control's look: prominent (solid) or plain, hovered, pressed.
    Q_INVOKABLE static HUDControlLook control(bool prominent, bool hovered, bool pressed);
    /// The processing band's width in a track `width` wide.
    Q_INVOKABLE static double bandWidth(double width);
    /// The band's left edge at `phase` 0…1: wholly before the track at 0,
    /// wholly past it at 1.
    Q_INVOKABLE static double bandOffset(double width, double phase);
    /// The typing caret's opacity in its blink state.
    Q_INVOKABLE static double caretOpacity(bool reduceMotion, bool visible);
    /// How long one blink state of the caret lasts, and its fade to the next.
    static constexpr double caretBlinkMs = 550;
    /// The blinking caret's opacity `ms` after it appeared: full for one
    /// blink state, then fading (ease in and out) to the other state and
    /// back, each fade one blink state long.
    Q_INVOKABLE static double caretOpacityAt(double ms);
    /// `text` as it fits in `maxLines` lines `width` wide in `font`,
    /// wrapped at words: whole when it fits, else "…" and its end, so the
    /// newest words of a growing transcript stay in sight.
    Q_INVOKABLE static QString transcriptTail(const QString &text, const QFont &font, double width, int maxLines);
};
