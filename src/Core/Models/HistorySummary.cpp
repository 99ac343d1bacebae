// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/HistorySummary.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Folds dictations into running totals that saturate instead of wrapping; of() passes each entry
// through here, then keeps the head of the list.
void HistorySummary::add(qint64 wordCount, double durationSeconds)
{
    if (sessions < std::numeric_limits<qint64>::max())
        ++sessions;
    // On overflow the builtin has already stored the wrapped sum in words, so the maximum is
    // written over it.
    if (__builtin_add_overflow(words, std::max<qint64>(wordCount, 0), &words))
        words = std::numeric_limits<qint64>::max();
    if (std::isfinite(durationSeconds) && durationSeconds > 0)
        totalSeconds += durationSeconds;
    // Finite durations can still add up to infinity.
    if (!std::isfinite(totalSeconds))
        totalSeconds = std::numeric_limits<double>::max();
}

HistorySummary HistorySummary::of(const QList<HistoryEntry> &entries, int newestCount)
{
    HistorySummary summary;
    for (const HistoryEntry &entry : entries)
        summary.add(entry.wordCount, entry.durationSeconds);
    // first() needs a count within the list: -1 becomes 0, and 5 of 3 entries becomes 3.
    summary.newest = entries.first(std::clamp<qsizetype>(newestCount, 0, entries.size()));
    return summary;
}
