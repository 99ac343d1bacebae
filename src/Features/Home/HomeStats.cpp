// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Home/HomeStats.h"

#include "Core/Formatting/Fmt.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Words a person types in a minute, the yardstick of the time saved.
constexpr double typingWordsPerMinute = 40.0;

/// `value` truncated toward zero, held inside the range of qint64.
qint64 truncated(double value)
{
    // Converting a double outside the range of qint64 is undefined, and the maximum of qint64
    // itself rounds up to 2^63 as a double, so the limit sits 1024 below that.
    constexpr double limit = 9223372036854774784.0; // the largest double below 2^63
    return qint64(std::clamp(value, -limit, limit));
}

} // namespace

HomeStats HomeStats::from(const HistorySummary &summary)
{
    // Copies the totals only; the summary's newest entries are taken by HomeViewModel::apply().
    return {summary.words, summary.sessions, summary.totalSeconds};
}

HomeStats HomeStats::tally(const QList<HistoryEntry> &entries)
{
    return from(HistorySummary::of(entries, 0));
}

QString HomeStats::wordsText() const
{
    return Fmt::grouped(words);
}

QString HomeStats::sessionsText() const
{
    return Fmt::grouped(sessions);
}

QString HomeStats::wpmFormatted() const
{
    // Written as a negation so that NaN also ends in the dash.
    if (!(totalSeconds > 1.0))
        return QStringLiteral("—");
    // 100 words in 90 seconds: 100 / 1.5 = 66.7, shown as 66.
    return Fmt::grouped(truncated(double(words) / (totalSeconds / 60.0)));
}

QString HomeStats::timeSaved() const
{
    // 400 words take 600 seconds to type; dictated in 150 they save 450, shown as "7m".
    double saved = double(words) / typingWordsPerMinute * 60.0 - totalSeconds;
    if (!(saved > 0.0))
        saved = 0.0;
    // Units are chosen before truncation: 59.9 gives "59s", 3599 gives "59m" and 5400 gives
    // "1.5h".
    if (saved < 60.0)
        return QCoreApplication::translate("Quenvo", "%1s", "Time saved, in seconds; %1 is a count of seconds (abbreviated)")
            .arg(Fmt::plain(truncated(saved)));
    if (saved < 3600.0)
        return QCoreApplication::translate("Quenvo", "%1m", "Time saved, in minutes; %1 is a count of minutes (abbreviated)")
            .arg(Fmt::plain(truncated(saved / 60.0)));
    return QCoreApplication::translate("Quenvo", "%1h",
                                       "Time saved, in hours; %1 is a count of hours (abbreviated, one decimal)")
        .arg(Fmt::decimal(saved / 3600.0, 1));
}
