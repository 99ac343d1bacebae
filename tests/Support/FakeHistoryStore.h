// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Mocks/MockHistoryStore.h"

#include <coroutine>
#include <vector>

/// The in-memory history, counting its reads and able to hold them: while
/// `holdReads` is set, all() waits until the test releases it, and then
/// answers with the entries stored at that moment. Lets a test finish reads
/// out of order or after their reader is gone. Release every held read
/// before the store goes.
class FakeHistoryStore : public MockHistoryStore
{
public:
    using MockHistoryStore::MockHistoryStore;

    QCoro::Task<QList<HistoryEntry>> all() override;

    /// Lets the held read number `index` (0 is the oldest still held) end.
    void releaseRead(int index = 0);
    /// The reads waiting for a release.
    int heldReads() const { return int(m_held.size()); }

    /// Reads started, held or not.
    int readCount = 0;
    /// Whether new reads wait for releaseRead().
    bool holdReads = false;

private:
    struct Hold
    {
        std::vector<std::coroutine_handle<>> &held;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { held.push_back(handle); }
        void await_resume() const noexcept {}
    };

    std::vector<std::coroutine_handle<>> m_held;
};
