// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/PolishModelManaging.h"

#include <QList>

#include <coroutine>

/// A polish model whose state the test sets; a download reports the scripted
/// states, the last of which becomes the state, and can be held open.
class ScriptedPolishModels : public PolishModelManaging
{
public:
    QCoro::Task<ModelDownloadState> state() override { co_return current; }
    QCoro::Task<> download(ProgressHandler progress) override
    {
        ++downloads;
        for (const ModelDownloadState &step : script) {
            progress(step);
            current = step;
        }
        if (hold) {
            co_await Holder{this};
            progress(current); // the state the test set while the download waited
        }
    }
    QCoro::Task<> remove() override
    {
        ++removals;
        current = ModelDownloadState::notDownloaded();
        co_return;
    }
    QCoro::Task<qint64> diskSize() override { co_return current.kind == ModelDownloadState::Kind::ready ? size : 0; }
    QCoro::Task<qint64> downloadSize() override
    {
        ++listings;
        co_return listed;
    }

    void release()
    {
        hold = false;
        if (auto handle = std::exchange(waiting, {}))
            handle.resume();
    }

    struct Holder {
        ScriptedPolishModels *owner;
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> handle) { owner->waiting = handle; }
        void await_resume() const {}
    };

    ModelDownloadState current = ModelDownloadState::notDownloaded();
    QList<ModelDownloadState> script;
    qint64 size = 1'830'000'000;
    /// The download's size as listed; 0: not known.
    qint64 listed = 0;
    int listings = 0;
    bool hold = false;
    int downloads = 0;
    int removals = 0;
    std::coroutine_handle<> waiting;
};
