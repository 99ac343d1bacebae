// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/FileTranscription/JobProgress.h"

#include <algorithm>
#include <cmath>

namespace JobProgress {

int percent(double fraction)
{
    if (!std::isfinite(fraction))
        return 0;
    // The small allowance keeps 0.29 at 29: 0.29 × 100 is 28.999… in binary.
    return int(std::floor(std::clamp(fraction, 0.0, 1.0) * 100.0 + 1e-9));
}

double barValue(double fraction)
{
    return std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
}

QString percentText(double fraction)
{
    return QString::number(percent(fraction)) + u'%';
}

} // namespace JobProgress
