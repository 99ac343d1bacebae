// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

/// The mean of paired differences (a[i] − b[i]) with its 95 % confidence
/// interval from Student's t-distribution: what a before/after comparison
/// on a noisy machine can claim.
struct PairedDifference {
    double mean = 0;
    double low = 0;  // of the 95 % confidence interval
    double high = 0;

    /// Needs at least two pairs; `a` and `b` have the same length.
    static PairedDifference of(const QList<double> &a, const QList<double> &b);
};
