// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

/// The figure of a stat card: 26 points, shrinking to no less than 60 % of
/// that to fit its width; beyond that it is truncated, never wrapped.
namespace StatValueFit {

/// The figure's full size, in points.
constexpr qreal fullSize = 26;
/// The smallest size it shrinks to.
constexpr qreal minimumSize = fullSize * 0.6;

/// The size at which a figure `naturalWidth` wide at full size fits into
/// `availableWidth`: full size when it fits, else scaled down, but never
/// below the minimum. A width that is not yet known (0 or less) keeps full size.
qreal pointSize(qreal naturalWidth, qreal availableWidth);

/// Whether the figure still overflows at the size pointSize() gives, so it must be truncated.
bool truncates(qreal naturalWidth, qreal availableWidth);

} // namespace StatValueFit
