// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignSystem/FixedPalette.h"

#include <QObject>
#include <QtQmlIntegration>

/// The fixed colours and the current selection colour resolved for one
/// appearance, as QML reads them (`Theme.palette.ink`).
struct PaletteColors
{
    Q_GADGET
    QML_VALUE_TYPE(paletteColors)
    Q_PROPERTY(QColor signal MEMBER signal CONSTANT)
    Q_PROPERTY(QColor signalSoft MEMBER signalSoft CONSTANT)
    Q_PROPERTY(QColor success MEMBER success CONSTANT)
    Q_PROPERTY(QColor warning MEMBER warning CONSTANT)
    Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
    Q_PROPERTY(QColor hairline MEMBER hairline CONSTANT)
    Q_PROPERTY(QColor hairlineSoft MEMBER hairlineSoft CONSTANT)
    Q_PROPERTY(QColor highlight MEMBER highlight CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor inkSecondary MEMBER inkSecondary CONSTANT)
    Q_PROPERTY(QColor inkTertiary MEMBER inkTertiary CONSTANT)
    Q_PROPERTY(QColor onAccent MEMBER onAccent CONSTANT)
    Q_PROPERTY(QColor selection MEMBER selection CONSTANT)

public:
    QColor signal, signalSoft, success, warning, danger, hairline, hairlineSoft, highlight, ink, inkSecondary,
        inkTertiary, onAccent, selection;

    /// The fixed palette and `selection` resolved for the dark or the light appearance.
    static PaletteColors resolve(const FixedPalette &palette, const DynamicColor &selection, bool dark);
};
