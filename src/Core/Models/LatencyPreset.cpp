// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/LatencyPreset.h"

#include <QCoreApplication>

#include <cmath>

// Gives the latency presets their translated name and description, and turns a slider position
// into a preset. The slider mapping spells out its steps instead of casting to the enumeration, so
// every number, in range or not, gives a valid preset.
QString displayName(LatencyPreset value)
{
    switch (value) {
    case LatencyPreset::turbo:
        return QCoreApplication::translate("Quenvo", "Turbo", "Latency preset — fastest");
    case LatencyPreset::balanced:
        return QCoreApplication::translate("Quenvo", "Balanced", "Latency preset — middle");
    case LatencyPreset::accurate:
        return QCoreApplication::translate("Quenvo", "Accurate", "Latency preset — most accurate");
    }
    return {};
}

QString detail(LatencyPreset value)
{
    switch (value) {
    case LatencyPreset::turbo:
        return QCoreApplication::translate("Quenvo", "Snappiest · lowest latency", "Turbo latency preset detail");
    case LatencyPreset::balanced:
        return QCoreApplication::translate("Quenvo", "Recommended", "Balanced latency preset detail");
    case LatencyPreset::accurate:
        return QCoreApplication::translate("Quenvo", "Most accurate · slightly laggier", "Accurate latency preset detail");
    }
    return {};
}

LatencyPreset latencyPresetFromSliderIndex(double index)
{
    // Without this test NaN and the infinities would equal neither step below and end up as
    // accurate.
    if (!std::isfinite(index))
        return LatencyPreset::balanced;
    const double step = std::round(index); // halves away from zero
    // A small negative such as -0.4 rounds to -0.0, which equals 0.0 and gives turbo. 0.5 rounds
    // to 1, balanced; 1.5 rounds to 2, accurate.
    if (step == 0.0)
        return LatencyPreset::turbo;
    if (step == 1.0)
        return LatencyPreset::balanced;
    return LatencyPreset::accurate;
}
