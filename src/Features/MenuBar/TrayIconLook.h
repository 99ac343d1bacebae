// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/DictationStatus.h"

#include <QString>

/// What the tray icon shows: one symbol per dictation status, and a pulse
/// while listening when the user leaves the animated icon on.
namespace TrayIconLook {

/// The symbol name of `status` (any error shows the warning triangle).
QString symbol(const DictationStatus &status);

/// Whether the icon pulses: only while listening, and only when `animates`.
bool pulses(const DictationStatus &status, bool animates);

/// One pulse cycle, in milliseconds.
constexpr int pulsePeriodMs = 1200;
/// Frames drawn per pulse cycle: each one replaces the icon in the tray.
constexpr int pulseFrames = 12;

/// The icon's opacity `elapsedMs` into a pulse: full at the start of each
/// cycle, easing down to 0.35 halfway and back up.
double pulseOpacity(qint64 elapsedMs);

} // namespace TrayIconLook
