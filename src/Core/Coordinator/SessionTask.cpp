// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/SessionTask.h"

#include "Core/Runtime/Tasks.h"
#include "Core/Runtime/ThreadAnchor.h"

#include <QMetaObject>
#include <QObject>

SessionTask::Ptr SessionTask::start(Body body, QString what)
{
    auto task = std::make_shared<SessionTask>();
    Tasks::detach(run(task, std::move(body), std::move(what)), QString());
    return task;
}

QCoro::Task<> SessionTask::run(Ptr self, Body body, QString what)
{
    try {
        co_await body(self->token());
    } catch (...) {
        Tasks::reportEscaped(what, std::current_exception());
    }
    self->markFinished();
}

void SessionTask::markFinished()
{
    m_finished = true;
    // Resume from the event loop, never inside the body's last step, so a
    // waiter cannot run while the finishing task is still unwinding.
    for (auto handle : std::exchange(m_waiters, {}))
        QMetaObject::invokeMethod(ThreadAnchor::forCurrentThread(), [handle] { handle.resume(); }, Qt::QueuedConnection);
}

QCoro::Task<> SessionTask::finished()
{
    // A named awaiter: g++ 12 may destroy a temporary awaiter twice.
    FinishedAwaiter awaiter{shared_from_this()};
    co_await awaiter;
}
