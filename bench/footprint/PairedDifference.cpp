// SPDX-License-Identifier: GPL-3.0-or-later
#include "footprint/PairedDifference.h"

#include <array>
#include <cmath>

namespace {

// The two-sided 95 % quantile of Student's t-distribution for `df` degrees
// of freedom; the normal distribution's beyond the table.
double tQuantile(int df)
{
    static constexpr std::array<double, 30> table{12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                                                  2.201,  2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
                                                  2.080,  2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};
    // The table starts at one degree of freedom, hence the shift by one: 12 pairs have 11 degrees
    // and read entry 10, 2.201.
    return df >= 1 && df <= int(table.size()) ? table[size_t(df - 1)] : 1.96;
}

} // namespace

// Surplus values in the longer list are ignored. Under two pairs the spread is undefined (it
// divides by n - 1), and the result is all zeros, which looks like a real "no difference"; callers
// check the count first.
PairedDifference PairedDifference::of(const QList<double> &a, const QList<double> &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    if (n < 2)
        return {};
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i)
        sum += a[i] - b[i];
    const double mean = sum / double(n);
    double squares = 0;
    for (qsizetype i = 0; i < n; ++i)
        squares += (a[i] - b[i] - mean) * (a[i] - b[i] - mean);
    // Differences 1, 2, 3 have mean 2 and squares 2, so the half width is 4.303 * sqrt(2 / 2 / 3),
    // about 2.48, and the interval runs from -0.48 to 4.48.
    const double halfWidth = tQuantile(int(n - 1)) * std::sqrt(squares / double(n - 1) / double(n));
    return {mean, mean - halfWidth, mean + halfWidth};
}
