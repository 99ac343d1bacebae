// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <chrono>

/// How long each step of a dictation's end took, from the stop to the cue, for
/// the log line that tells where the time after a shortcut's release goes.
class StageTimes
{
public:
    /// Starts timing now.
    StageTimes();

    /// Closes a step: the time since the previous mark (or the start) goes under `stage`.
    void mark(const QString &stage);

    /// "capture stop 1.2 ms, final passes 80.4 ms, …, total 95.0 ms".
    QString summary() const;

private:
    using Steady = std::chrono::steady_clock;
    Steady::time_point m_start;
    Steady::time_point m_last;
    QList<std::pair<QString, double>> m_stages;
};
