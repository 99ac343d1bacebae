// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryEntry.h"
#include "Core/Models/HistorySummary.h"

#include <QList>
#include <QString>

/// The totals of the stored dictations that the home page sums up, and their
/// texts in the user's locale.
///
/// The sums follow HistorySummary, so no text ever reads "nan", "inf" or a
/// negative figure.
struct HomeStats
{
    /// Sum of the entries' word counts.
    qint64 words = 0;
    /// Number of entries.
    qint64 sessions = 0;
    /// Sum of the entries' durations, in seconds of dictated audio.
    double totalSeconds = 0.0;

    /// The figures of `summary`.
    static HomeStats from(const HistorySummary &summary);
    /// The totals of `entries`.
    static HomeStats tally(const QList<HistoryEntry> &entries);

    /// `words` with the locale's grouping: "12,345".
    QString wordsText() const;
    /// `sessions` with the locale's grouping.
    QString sessionsText() const;
    /// Average words per minute, truncated, with grouping; "—" while there is
    /// one second of audio or less.
    QString wpmFormatted() const;
    /// Time saved against typing at 40 words per minute: "42s", "59m" or
    /// "1.5h"; never below "0s".
    QString timeSaved() const;

    friend bool operator==(const HomeStats &, const HomeStats &) = default;
};
