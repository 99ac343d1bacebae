// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>
#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

class QObject;
class QThread;

/// Thrown at the awaiting caller when a job was still queued as its chain
/// was destroyed.
class SerialChainStopped : public std::runtime_error
{
public:
    SerialChainStopped();
};

/// Runs a service's jobs one after another on the service's own thread, in the
/// order they were handed in. The caller awaits each job's result as a QCoro
/// task and is resumed on its own thread's event loop; an exception thrown by
/// a job is rethrown at the caller, never on the chain's thread or the event
/// loop.
///
/// The chain starts its thread when created. Destroying it lets the running
/// job finish, drops the jobs still queued (their callers get
/// `SerialChainStopped`) and joins the thread.
class SerialChain
{
public:
    /// Starts the chain's thread, named `name` for debuggers.
    explicit SerialChain(const QString &name);
    ~SerialChain();
    SerialChain(const SerialChain &) = delete;
    SerialChain &operator=(const SerialChain &) = delete;

    /// Queues `job` (callable without arguments) and resolves to its result.
    /// The job is queued at the call, even if the returned task is never
    /// awaited. The job is moved to the chain's thread: capture by value.
    template<typename Job>
    auto run(Job job) -> QCoro::Task<std::invoke_result_t<Job>>
    {
        using R = std::invoke_result_t<Job>;
        auto promise = std::make_shared<QPromise<R>>();
        QFuture<R> future = promise->future();
        promise->start();
        enqueue([promise, job = std::move(job)]() mutable {
            try {
                if constexpr (std::is_void_v<R>)
                    job();
                else
                    promise->addResult(job());
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        return awaitResult(std::move(future));
    }

    /// Queues `job` (callable without arguments, no result) with nothing to
    /// await. Callable from any thread, also one without an event loop (a
    /// library's callback thread). An exception escaping the job is logged.
    void post(std::function<void()> job);

    /// True when called from a job running on this chain.
    bool isChainThread() const;

private:
    void enqueue(std::function<void()> job);

    template<typename R>
    static QCoro::Task<R> awaitResult(QFuture<R> future)
    {
        // Awaiting as QFuture<void> rethrows the job's exception and copes with
        // a future that was cancelled without a result.
        co_await QFuture<void>(future);
        if constexpr (std::is_void_v<R>) {
            if (future.isCanceled())
                throw SerialChainStopped();
        } else {
            if (future.resultCount() == 0)
                throw SerialChainStopped();
            co_return future.result();
        }
    }

    QThread *m_thread;
    QObject *m_worker;
    std::shared_ptr<std::atomic<bool>> m_stopping = std::make_shared<std::atomic<bool>>(false);
};
