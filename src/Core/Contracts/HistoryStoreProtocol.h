// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryEntry.h"
#include "Core/Models/HistoryExportFormat.h"
#include "Core/Models/HistoryMatches.h"
#include "Core/Models/HistorySummary.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QUuid>

#include <algorithm>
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
    /// The entries that match `needle` (a HistoryQuery::needle()) as the
    /// History page searches, newest first, without their texts; and the
    /// number of stored entries. Stores on disk search in the database.
    virtual QCoro::Task<HistoryMatches> find(QString needle)
    {
        auto reading = all();
        const QList<HistoryEntry> entries = co_await reading;
        HistoryMatches matches{{}, entries.size()};
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (HistoryQuery::matches(entries[i], needle))
                matches.keys.append(HistoryKey::of(entries[i], i));
        co_return matches;
    }
    /// find() among the `limit` newest stored entries only (the oldest when
    /// `oldestFirst`), what the first screen of a long history needs; the
    /// keys come newest first as find()'s, with the same refs.
    virtual QCoro::Task<HistoryMatches> findRecent(QString needle, qsizetype limit, bool oldestFirst)
    {
        auto reading = all();
        const QList<HistoryEntry> entries = co_await reading;
        HistoryMatches matches{{}, entries.size()};
        const qsizetype searched = std::min(limit, entries.size());
        const qsizetype from = oldestFirst ? entries.size() - searched : 0;
        for (qsizetype i = from; i < from + searched; ++i)
            if (HistoryQuery::matches(entries[i], needle))
                matches.keys.append(HistoryKey::of(entries[i], i));
        matches.complete = searched == entries.size();
        if (!matches.complete)
            matches.edgeMsecs = entries[oldestFirst ? from : searched - 1].date.toMSecsSinceEpoch();
        co_return matches;
    }
    /// The entries of the keys `refs` (HistoryKey::ref of the last find()),
    /// in that order; an entry removed since is left out.
    virtual QCoro::Task<QList<HistoryEntry>> fetch(QList<qint64> refs)
    {
        auto reading = all();
        const QList<HistoryEntry> entries = co_await reading;
        QList<HistoryEntry> found;
        for (const qint64 ref : refs)
            if (ref >= 0 && ref < entries.size())
                found.append(entries[ref]);
        co_return found;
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
