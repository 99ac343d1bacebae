// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/MenuBar/TrayIconLook.h"

#include <cmath>
#include <numbers>

namespace TrayIconLook {

// Pure functions that turn a dictation status and a point in time into the tray icon's symbol,
// pulse and opacity, keeping no state between calls.
QString symbol(const DictationStatus &status)
{
    using Kind = DictationStatus::Kind;
    switch (status.kind) {
    case Kind::idle:
        return QStringLiteral("waveform");
    case Kind::listening:
        return QStringLiteral("waveform.badge.mic");
    case Kind::processing:
        return QStringLiteral("waveform.path.ecg");
    case Kind::inserting:
        return QStringLiteral("text.cursor");
    case Kind::paused:
        return QStringLiteral("pause.circle");
    case Kind::error:
        return QStringLiteral("exclamationmark.triangle");
    }
    return QStringLiteral("waveform");
}

bool pulses(const DictationStatus &status, bool animates)
{
    return animates && status.kind == DictationStatus::Kind::listening;
}

double pulseOpacity(qint64 elapsedMs)
{
    constexpr double dimmest = 0.35;
    // Adding a period before the second modulo keeps negative times in range, as % keeps the sign
    // in C++. For -300 ms this gives 900, phase 0.75, wave 0.5 and opacity 0.675.
    const double phase = double(((elapsedMs % pulsePeriodMs) + pulsePeriodMs) % pulsePeriodMs) / pulsePeriodMs;
    const double wave = (1 + std::cos(2 * std::numbers::pi * phase)) / 2; // 1 → 0 → 1
    return dimmest + (1 - dimmest) * wave;
}

} // namespace TrayIconLook
