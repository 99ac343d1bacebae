// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Footprint {

/// Whether saving settings holds up the main thread when the vocabulary and
/// the snippets hold 100,000 entries each: ordinary switches are flipped on
/// the Settings page over the accessibility bus, as a user flips them,
/// while the main window is pinged from outside (WindowPing); the longest
/// late reply is the longest stall. The same run without the lists, and
/// the start with and without them, are printed for comparison.
void saveStallScenario();

} // namespace Footprint
