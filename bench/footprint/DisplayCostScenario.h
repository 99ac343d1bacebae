// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Footprint {

/// What the floating display costs while it listens: the CPU of the whole
/// process during a 10-second dictation, with the display and with the
/// same application built without it (quenvo_without_hud), in pairs whose
/// order alternates; reported as the mean paired difference in points of
/// one core with its 95 % confidence interval. QUENVO_FOOTPRINT_PAIRS sets
/// the number of pairs (12).
void displayCostScenario();

} // namespace Footprint
