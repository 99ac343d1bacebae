// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/VirtualClock.h"

#include <QPointer>

#include <algorithm>

// Keeps simulated time in `m_elapsed` and the timers as shared entries in `m_entries`.
// singleShot() and repeating() both go through schedule(), which hands the caller a handle that
// refers to the entry only weakly. advance() asks nextDue() for the earliest entry again and
// again, moves time to its deadline and runs its callback, until nothing is due within the target.
struct VirtualClock::Entry {
    Duration deadline;
    Duration interval; // zero for a single shot
    quint64 sequence;
    bool hasContext;
    QPointer<QObject> context;
    std::function<void()> callback;
    bool active = true;

    bool contextAlive() const { return !hasContext || context; }
};

namespace {

class VirtualTimerBackend final : public ClockTimer::Backend
{
public:
    template<typename E>
    explicit VirtualTimerBackend(const std::shared_ptr<E> &entry, bool *active)
        : m_keep(entry)
        , m_active(active)
    {
    }
    void cancel() override
    {
        if (!m_keep.expired())
            *m_active = false;
    }
    bool isActive() const override { return !m_keep.expired() && *m_active; }

private:
    // Guards `m_active`, which points into the entry: once the entry is gone this has expired, and
    // the flag is no longer touched.
    std::weak_ptr<void> m_keep;
    bool *m_active;
};

} // namespace

VirtualClock::VirtualClock(QDateTime start)
    : m_start(start.isValid() ? start.toUTC() : QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC))
{
}

VirtualClock::~VirtualClock() = default;

Clock::Duration VirtualClock::elapsed() const
{
    return m_elapsed;
}

QDateTime VirtualClock::now() const
{
    return m_start.addMSecs(m_elapsed.count());
}

ClockTimer VirtualClock::singleShot(Duration delay, QObject *context, std::function<void()> callback)
{
    return schedule(std::max(delay, Duration::zero()), Duration::zero(), context, std::move(callback));
}

ClockTimer VirtualClock::repeating(Duration interval, QObject *context, std::function<void()> callback)
{
    // At least 1, because an interval of zero marks a single shot.
    const Duration step = std::max(interval, Duration(1));
    return schedule(step, step, context, std::move(callback));
}

ClockTimer VirtualClock::schedule(Duration delay, Duration interval, QObject *context, std::function<void()> callback)
{
    auto entry = std::make_shared<Entry>(Entry{m_elapsed + delay, interval, m_sequence++, context != nullptr,
                                               context, std::move(callback)});
    m_entries.push_back(entry);
    return ClockTimer(std::make_unique<VirtualTimerBackend>(entry, &entry->active));
}

std::shared_ptr<VirtualClock::Entry> VirtualClock::nextDue(Duration limit) const
{
    std::shared_ptr<Entry> best;
    for (const auto &entry : m_entries) {
        if (!entry->active || entry->deadline > limit)
            continue;
        if (!best || std::tie(entry->deadline, entry->sequence) < std::tie(best->deadline, best->sequence))
            best = entry;
    }
    return best;
}

void VirtualClock::advance(Duration by)
{
    const Duration target = m_elapsed + std::max(by, Duration::zero());
    while (auto entry = nextDue(target)) {
        m_elapsed = entry->deadline;
        // A repeating timer is rearmed before its callback runs, with a fresh sequence that puts
        // it behind timers already waiting for the same deadline. With an interval of 10,
        // advance(25) from zero fires at 10 and 20 and leaves the next deadline at 30.
        if (entry->interval > Duration::zero()) {
            entry->deadline += entry->interval;
            entry->sequence = m_sequence++;
        } else {
            entry->active = false;
        }
        // A timer whose context object is gone is dropped without a call.
        if (entry->contextAlive())
            entry->callback();
        else
            entry->active = false;
        std::erase_if(m_entries, [](const auto &e) { return !e->active; });
    }
    m_elapsed = target;
}

int VirtualClock::pendingTimers() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const auto &e) { return e->active; }));
}
