// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// How many capsules of a segmented rating bar are filled.
namespace SegmentFill {

/// `value` clamped to 0…1, times `segments`, rounded half away from zero,
/// kept within 0…`segments`. A value that is not a number fills nothing;
/// a negative count is taken as 0.
int filledSegments(double value, int segments);

} // namespace SegmentFill
