// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryEntry.h"

#include <QList>

/// What the home page shows of the stored dictations: sums over all of them
/// (how many, their words, their seconds of audio) and the newest few.
///
/// A history read from disk can hold anything: a duration that is not a
/// finite, positive number adds no seconds, a negative word count adds no
/// words, and the sums stop at the largest value they can hold.
struct HistorySummary
{
    qint64 sessions = 0;
    qint64 words = 0;
    double totalSeconds = 0.0;
    /// The newest entries, newest first.
    QList<HistoryEntry> newest;

    /// Counts one dictation.
    void add(qint64 wordCount, double durationSeconds);
    /// The summary of `entries` (newest first), keeping the first `newestCount`.
    static HistorySummary of(const QList<HistoryEntry> &entries, int newestCount);

    friend bool operator==(const HistorySummary &, const HistorySummary &) = default;
};
