// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/ModelDownloadState.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <mutex>

/// Carries a manager's progress reports, made on any thread, to the main
/// thread in the order they were made. Each report is applied from the event
/// loop; `drain()` applies the ones still waiting at once, so a caller whose
/// download has returned sees its final report before it goes on. Nothing is
/// applied once `context` is gone.
class ProgressMirror : public std::enable_shared_from_this<ProgressMirror>
{
public:
    using Apply = std::function<void(const ModelDownloadState &)>;

    /// Created on the main thread; `apply` runs there while `context` lives.
    static std::shared_ptr<ProgressMirror> create(QObject *context, Apply apply);

    /// The callback to hand to a manager; any thread.
    std::function<void(const ModelDownloadState &)> handler();
    /// Applies every waiting report now, in order. Main thread.
    void drain();

    ProgressMirror(QObject *context, Apply apply);

private:
    void post(const ModelDownloadState &state);

    QPointer<QObject> m_context;
    QObject *m_anchor;
    Apply m_apply;
    std::mutex m_mutex;
    QList<ModelDownloadState> m_waiting;
};
