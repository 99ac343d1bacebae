// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignSystem/ThemeSpec.h"

#include <QObject>
#include <QtQmlIntegration>

/// One theme's palette resolved for one appearance, as QML reads it
/// (`Theme.current.accent`).
struct ThemeColors
{
    Q_GADGET
    QML_VALUE_TYPE(themeColors)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor accentSoft MEMBER accentSoft CONSTANT)
    Q_PROPERTY(QColor accentInk MEMBER accentInk CONSTANT)
    Q_PROPERTY(QColor bg MEMBER bg CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor surfaceRaised MEMBER surfaceRaised CONSTANT)
    Q_PROPERTY(QColor surfaceSunken MEMBER surfaceSunken CONSTANT)

public:
    QColor accent, accentSoft, accentInk, bg, surface, surfaceRaised, surfaceSunken;

    /// `spec` with each colour resolved for the dark or the light appearance.
    static ThemeColors resolve(const ThemeSpec &spec, bool dark);
};
