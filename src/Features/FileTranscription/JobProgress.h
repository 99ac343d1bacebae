// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// How a job's progress fraction is shown, alike in its queue row, its
/// result detail and what a screen reader says of it.
namespace JobProgress {

/// A progress fraction as a whole percentage: the whole part of
/// fraction × 100, within 0…100; 0 for a value that is not finite.
int percent(double fraction);
/// A progress fraction for a progress bar: within 0…1, 0 when not finite.
double barValue(double fraction);
/// The percentage as shown beside a stage name: "29%".
QString percentText(double fraction);

} // namespace JobProgress
