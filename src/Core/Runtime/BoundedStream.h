// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Runtime/ThreadAnchor.h"

#include <QMetaObject>
#include <QObject>
#include <QtGlobal>

#include <coroutine>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

/// A stream of values from a service to one consumer that keeps only the
/// newest `capacity` values: when the consumer lags, the oldest waiting value
/// is dropped. Streams are shared (`BoundedStream<T>::Ptr`): the producing
/// service keeps one for its whole life and hands the same pointer to every
/// reader; the service calls `finish()` from its destructor, and that is the
/// only way a stream ends.
///
/// Producers call `push()` from any thread. The consumer awaits `next()` in a
/// coroutine (QCoro) on a thread with an event loop, normally the main thread:
///
///     while (auto event = co_await stream->next()) { ... }
///
/// `next()` completes at once when a value is waiting. Otherwise the consumer
/// is resumed from its own thread's event loop, never inside `push()` or
/// `finish()`. After `finish()` the values still waiting are delivered, then
/// `next()` yields an empty optional. One consumer at a time.
template<typename T>
class BoundedStream
{
public:
    using Ptr = std::shared_ptr<BoundedStream<T>>;

    /// No limit on waiting values.
    static constexpr qsizetype Unbounded = std::numeric_limits<qsizetype>::max();

    /// A new, open stream that keeps the newest `capacity` values (at least 1).
    static Ptr create(qsizetype capacity) { return std::make_shared<BoundedStream<T>>(capacity); }

    /// A new stream that is already finished: a consumer's loop ends at once.
    static Ptr createFinished()
    {
        auto stream = create(Unbounded);
        stream->finish();
        return stream;
    }

    explicit BoundedStream(qsizetype capacity)
        : m_capacity(std::max<qsizetype>(capacity, 1))
    {
    }
    BoundedStream(const BoundedStream &) = delete;
    BoundedStream &operator=(const BoundedStream &) = delete;

    /// Adds a value, dropping the oldest waiting one when full. Ignored once
    /// the stream is finished. Any thread.
    void push(T value)
    {
        Waiter waiter;
        {
            std::lock_guard lock(m_mutex);
            if (m_finished)
                return;
            if (qsizetype(m_queue.size()) >= m_capacity)
                m_queue.pop_front();
            m_queue.push_back(std::move(value));
            waiter = std::exchange(m_waiter, {});
        }
        waiter.wake();
    }

    /// Ends the stream; a waiting consumer is resumed. Idempotent. Any thread.
    void finish()
    {
        Waiter waiter;
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
            waiter = std::exchange(m_waiter, {});
        }
        waiter.wake();
    }

    /// True once `finish()` was called.
    bool isFinished() const
    {
        std::lock_guard lock(m_mutex);
        return m_finished;
    }

    /// The number of values that would be kept.
    qsizetype capacity() const { return m_capacity; }

    /// Values waiting for the consumer.
    qsizetype pending() const
    {
        std::lock_guard lock(m_mutex);
        return qsizetype(m_queue.size());
    }

    class NextAwaiter;
    /// Awaitable: the next value, or an empty optional once the stream is
    /// finished and drained.
    NextAwaiter next() { return NextAwaiter(*this); }

private:
    struct Waiter {
        std::coroutine_handle<> handle;
        QObject *anchor = nullptr;
        void wake() const
        {
            if (!handle)
                return;
            QMetaObject::invokeMethod(anchor, [h = handle] { h.resume(); }, Qt::QueuedConnection);
        }
    };

    std::optional<T> take()
    {
        std::lock_guard lock(m_mutex);
        if (m_queue.empty())
            return std::nullopt;
        T value = std::move(m_queue.front());
        m_queue.pop_front();
        return value;
    }

    bool park(std::coroutine_handle<> handle, QObject *anchor)
    {
        std::lock_guard lock(m_mutex);
        Q_ASSERT_X(!m_waiter.handle, "BoundedStream", "only one consumer may wait at a time");
        if (!m_queue.empty() || m_finished)
            return false;
        m_waiter = Waiter{handle, anchor};
        return true;
    }

    bool readyNow() const
    {
        std::lock_guard lock(m_mutex);
        return !m_queue.empty() || m_finished;
    }

    const qsizetype m_capacity;
    mutable std::mutex m_mutex;
    std::deque<T> m_queue;
    bool m_finished = false;
    Waiter m_waiter;

public:
    /// The awaiter behind `next()`; the consumer thread's anchor carries the
    /// queued resume.
    class NextAwaiter
    {
    public:
        explicit NextAwaiter(BoundedStream &stream)
            : m_stream(stream)
        {
        }
        bool await_ready() const { return m_stream.readyNow(); }
        bool await_suspend(std::coroutine_handle<> handle)
        {
            return m_stream.park(handle, ThreadAnchor::forCurrentThread());
        }
        std::optional<T> await_resume() { return m_stream.take(); }

    private:
        BoundedStream &m_stream;
    };
};
