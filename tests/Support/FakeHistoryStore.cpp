// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHistoryStore.h"

// Counts every read and parks held ones as coroutine handles until releaseRead() resumes them.
QCoro::Task<QList<HistoryEntry>> FakeHistoryStore::all()
{
    ++readCount;
    if (holdReads)
        co_await Hold{m_held};
    co_return co_await MockHistoryStore::all();
}

void FakeHistoryStore::releaseRead(int index)
{
    if (index < 0 || index >= heldReads())
        return;
    const std::coroutine_handle<> handle = m_held.at(size_t(index));
    // Erased before resuming, because the resumed reader may start another held read and change
    // `m_held`.
    m_held.erase(m_held.begin() + index);
    handle.resume();
}
