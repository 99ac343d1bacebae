// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QString>

#include <coroutine>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

/// The handle of one of the coordinator's own tasks (a prepare task, the feed
/// pump, the elapsed ticker): it can be cancelled, compared for identity and
/// awaited by any number of waiters. Cancelling only requests a stop; the
/// task's body checks its token after every `co_await` and ends at its next
/// step. Main thread only.
class SessionTask : public std::enable_shared_from_this<SessionTask>
{
public:
    using Ptr = std::shared_ptr<SessionTask>;
    /// The body of a task; it receives the task's stop token.
    using Body = std::function<QCoro::Task<>(std::stop_token)>;

    /// Starts `body` at once (it runs up to its first suspension before this
    /// returns, and may already have finished). An exception escaping the
    /// body is logged with `what`.
    static Ptr start(Body body, QString what);

    SessionTask() = default;
    SessionTask(const SessionTask &) = delete;
    SessionTask &operator=(const SessionTask &) = delete;

    /// Requests a stop; harmless after the end.
    void cancel() { m_stop.request_stop(); }
    /// True once cancel() was called.
    bool isCancelled() const { return m_stop.stop_requested(); }
    /// True once the body has ended.
    bool isFinished() const { return m_finished; }
    /// The token handed to the body.
    std::stop_token token() const { return m_stop.get_token(); }

    /// Completes when the body has ended (at once when it already has).
    /// Waiters are resumed from the event loop, in the order they came.
    QCoro::Task<> finished();

private:
    static QCoro::Task<> run(Ptr self, Body body, QString what);
    void markFinished();

    struct FinishedAwaiter {
        Ptr task;
        bool await_ready() const { return task->m_finished; }
        void await_suspend(std::coroutine_handle<> handle) { task->m_waiters.push_back(handle); }
        void await_resume() const {}
    };

    std::stop_source m_stop;
    bool m_finished = false;
    std::vector<std::coroutine_handle<>> m_waiters;
};
