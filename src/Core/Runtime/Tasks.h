// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QString>

#include <exception>

/// Helpers for coroutine tasks that nobody awaits.
namespace Tasks {

/// Writes the warning for an exception that escaped a detached task.
void reportEscaped(const QString &what, std::exception_ptr error);

/// Lets an already started task run to its end on its own. An exception that
/// escapes it is caught here and logged with `what`; it never reaches the
/// event loop and is never silently lost. Use it for every task whose result
/// nobody awaits.
template<typename T>
void detach(QCoro::Task<T> task, QString what)
{
    [](QCoro::Task<T> running, QString label) -> QCoro::Task<> {
        try {
            co_await std::move(running);
        } catch (...) {
            reportEscaped(label, std::current_exception());
        }
    }(std::move(task), std::move(what));
}

} // namespace Tasks
