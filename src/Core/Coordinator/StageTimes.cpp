// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/StageTimes.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Times consecutive stages on the steady clock: mark closes the stage running since the previous
// mark or construction, and summary lists the stages with a total.
double millisecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

StageTimes::StageTimes()
    : m_start(Steady::now())
    , m_last(m_start)
{
}

void StageTimes::mark(const QString &stage)
{
    const Steady::time_point now = Steady::now();
    m_stages.append({stage, millisecondsBetween(m_last, now)});
    m_last = now;
}

QString StageTimes::summary() const
{
    QStringList parts;
    for (const auto &[stage, ms] : m_stages)
        parts << u"%1 %2 ms"_s.arg(stage).arg(ms, 0, 'f', 1);
    // The total ends at the last mark, not at this call: marks at 12 ms and 30 ms give 12.0, 18.0
    // and a total of 30.0.
    parts << u"total %1 ms"_s.arg(millisecondsBetween(m_start, m_last), 0, 'f', 1);
    return parts.join(u", "_s);
}
