// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stop_token>

/// The stop flag of the one current task of a kind (a prepare task, a warm-up,
/// an idle unload): starting the next task stops the previous one. A task
/// takes its token by value and checks it after every `co_await` (and passes
/// it to `Clock::sleep`), so a stopped task ends at its next step. Destroying
/// the slot stops its task, which is how an owner stops the tasks it started.
/// Main thread only; the tokens themselves may be read on any thread.
class TaskSlot
{
public:
    TaskSlot() = default;
    ~TaskSlot();
    TaskSlot(const TaskSlot &) = delete;
    TaskSlot &operator=(const TaskSlot &) = delete;

    /// Stops the current task and returns the token of the next one.
    [[nodiscard]] std::stop_token renew();
    /// Stops the current task; the slot stays empty until `renew()`.
    void cancel();
    /// True when a task was started and has not been stopped.
    bool isActive() const;
    /// The current task's token; a stopped one when the slot is empty.
    std::stop_token token() const;

private:
    std::stop_source m_source{std::nostopstate};
};
