// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QTimer>

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <type_traits>

/// Runs a coroutine task to its end in a nested event loop, as QCoro's
/// waitFor does, but with a watchdog: a task that is still running after
/// `timeoutMs` fails the test and aborts, instead of hanging the suite.
/// An exception escaping the task is rethrown here, so EXPECT_THROW works.
namespace CoroTest {

template<typename T>
T run(QCoro::Task<T> task, int timeoutMs = 5000)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "coroutine task did not finish in time";
        std::abort();
    });
    watchdog.start(timeoutMs);
    std::exception_ptr error;
    auto guarded = [](QCoro::Task<T> inner, std::exception_ptr &err) -> QCoro::Task<std::optional<
                                                                            std::conditional_t<std::is_void_v<T>, bool, T>>> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(inner);
                co_return true;
            } else {
                co_return co_await std::move(inner);
            }
        } catch (...) {
            err = std::current_exception();
            co_return std::nullopt;
        }
    };
    auto result = QCoro::waitFor(guarded(std::move(task), error));
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

} // namespace CoroTest
