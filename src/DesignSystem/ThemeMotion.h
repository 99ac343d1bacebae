// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQmlIntegration>

/// The standard animations, all ease-out: durations in milliseconds.
/// `levelMeter` is for audio level meters, which change several times a second.
struct ThemeMotion
{
    Q_GADGET
    QML_VALUE_TYPE(themeMotion)
    Q_PROPERTY(int quick MEMBER quick CONSTANT)
    Q_PROPERTY(int standard MEMBER standard CONSTANT)
    Q_PROPERTY(int gentle MEMBER gentle CONSTANT)
    Q_PROPERTY(int levelMeter MEMBER levelMeter CONSTANT)

public:
    int quick = 160;
    int standard = 240;
    int gentle = 340;
    int levelMeter = 80;
};
