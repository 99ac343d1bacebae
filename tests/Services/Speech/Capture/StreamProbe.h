// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Runtime/BoundedStream.h"
#include "Support/CoroTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <vector>

/// Helpers for reading a service's streams and waiting for its thread.
namespace StreamProbe {

/// Every value waiting on `stream` now.
template<typename T>
std::vector<T> drain(const typename BoundedStream<T>::Ptr &stream)
{
    std::vector<T> values;
    while (stream->pending() > 0) {
        auto next = CoroTest::run([](typename BoundedStream<T>::Ptr s) -> QCoro::Task<std::optional<T>> {
            co_return co_await s->next();
        }(stream));
        if (next)
            values.push_back(std::move(*next));
    }
    return values;
}

/// Spins the event loop until `done()` or `timeoutMs` passed; returns done().
template<typename Pred>
bool waitUntil(Pred done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return done();
}

} // namespace StreamProbe
