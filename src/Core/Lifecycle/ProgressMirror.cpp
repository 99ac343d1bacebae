// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Lifecycle/ProgressMirror.h"

#include "Core/Runtime/ThreadAnchor.h"

#include <QMetaObject>

// Reports are appended to a locked list from any thread, and each also queues a drain on the main
// thread's anchor. A drain takes the whole list, so after an early explicit drain the queued ones
// find it empty and do nothing.
ProgressMirror::ProgressMirror(QObject *context, Apply apply)
    : m_context(context)
    , m_anchor(ThreadAnchor::forCurrentThread())
    , m_apply(std::move(apply))
{
}

std::shared_ptr<ProgressMirror> ProgressMirror::create(QObject *context, Apply apply)
{
    return std::make_shared<ProgressMirror>(context, std::move(apply));
}

std::function<void(const ModelDownloadState &)> ProgressMirror::handler()
{
    return [self = shared_from_this()](const ModelDownloadState &state) { self->post(state); };
}

void ProgressMirror::post(const ModelDownloadState &state)
{
    {
        std::lock_guard lock(m_mutex);
        m_waiting.append(state);
    }
    // The anchor lives as long as the main thread, so the queued call is
    // always delivered; drain() itself checks the context.
    QMetaObject::invokeMethod(m_anchor, [self = shared_from_this()] { self->drain(); }, Qt::QueuedConnection);
}

void ProgressMirror::drain()
{
    QList<ModelDownloadState> waiting;
    {
        std::lock_guard lock(m_mutex);
        waiting.swap(m_waiting);
    }
    // Applied outside the lock, so `m_apply` may itself cause a new report without deadlocking.
    // The context is tested before each one because applying a report may destroy it.
    for (const ModelDownloadState &state : std::as_const(waiting)) {
        if (!m_context)
            return;
        m_apply(state);
    }
}
