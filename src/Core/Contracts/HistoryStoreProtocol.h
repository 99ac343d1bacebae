// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryEntry.h"
#include "Core/Models/HistoryExportFormat.h"
#include "Core/Models/HistorySummary.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

/// The history of finished dictations.
class HistoryStoreProtocol
{
public:
    virtual ~HistoryStoreProtocol() = default;

    /// Stores the entry; an entry whose id is already stored is replaced.
    virtual QCoro::Task<> add(HistoryEntry entry) = 0;
    /// Every stored entry, newest first.
    virtual QCoro::Task<QList<HistoryEntry>> all() = 0;
    /// The sums over every stored entry and the `newestCount` newest
    /// entries, from one reading. Stores on disk sum in the database, without
    /// reading every entry into memory.
    virtual QCoro::Task<HistorySummary> summary(int newestCount)
    {
        auto reading = all();
        co_return HistorySummary::of(co_await reading, newestCount);
    }
    /// Removes that entry and its kept recording. (`delete` is a C++ keyword.)
    virtual QCoro::Task<> deleteEntry(QUuid id) = 0;
    /// Removes every entry and every kept recording.
    virtual QCoro::Task<> clearAll() = 0;
    /// Removes the entries older than `days` days; below 1 removes nothing.
    virtual QCoro::Task<> purge(int days) = 0;
    /// The given entries as one text in the given format. A JSON export
    /// never comes back empty unless it failed (an entry without a JSON
    /// form): callers treat an empty JSON text as an error, not as "[]".
    virtual QString exportEntries(const QList<HistoryEntry> &entries, HistoryExportFormat format) = 0;

    /// Hands the user's sentences about trouble with the stored history (it
    /// could not be opened, it was found damaged and what was kept, a
    /// dictation could not be saved) to `handler`, on the main thread, from
    /// now on; a problem found while opening is handed over at once. Stores
    /// that cannot fail ignore it.
    virtual void setProblemHandler(std::function<void(const QString &)> handler) { (void)handler; }
    /// all() for callers that must tell an empty history from one that could
    /// not be read: nothing when the entries could not be read.
    virtual QCoro::Task<std::optional<QList<HistoryEntry>>> readAll()
    {
        auto reading = all();
        co_return co_await reading;
    }
    /// clearAll() for callers that report the result: false when the entries
    /// could not be removed (they and their recordings are then still there).
    virtual QCoro::Task<bool> clearAllReporting()
    {
        auto clearing = clearAll();
        co_await clearing;
        co_return true;
    }
};
