// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/HistoryStoreProtocol.h"
#include "Core/Models/HistoryEntry.h"
#include "Core/Models/HistoryExportFormat.h"

#include <QList>
#include <QString>
#include <QThreadPool>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class HistoryDatabase;

/// The dictation history: SQLite in "History.store" of the app's data
/// folder, reached only through this store.
///
/// Database work runs on the store's own worker thread, one operation after
/// another in the order they were called; each operation is one
/// transaction. Failures are logged in the history category and the
/// operation does less (an empty list, nothing deleted); they never reach
/// the caller as errors.
///
/// A damaged file, found at opening or by any later operation, is renamed
/// aside and never written again; a fresh file takes its place with every
/// entry that can still be read, and the operation that found the damage
/// runs again on it. When the file cannot be opened for another reason
/// (a newer version's, no permission) the store keeps history in memory for
/// this launch only and leaves the file untouched. Either way, and when a
/// dictation cannot be saved, the problem handler gets a sentence for the
/// user.
class SqliteHistoryStore final : public HistoryStoreProtocol
{
public:
    /// Opens (or creates) the store file in the app's data folder.
    SqliteHistoryStore();
    /// Opens the store file at `path` (tests).
    explicit SqliteHistoryStore(const QString &path);
    ~SqliteHistoryStore() override;

    SqliteHistoryStore(const SqliteHistoryStore &) = delete;
    SqliteHistoryStore &operator=(const SqliteHistoryStore &) = delete;

    /// Stores `entry`, replacing every field of a stored entry with its id.
    QCoro::Task<> add(HistoryEntry entry) override;
    /// Every entry, newest first.
    QCoro::Task<QList<HistoryEntry>> all() override;
    /// Summed by the database; empty when the entries could not be read.
    QCoro::Task<HistorySummary> summary(int newestCount) override;
    /// Searched in the database's trigram index; empty when reading failed.
    QCoro::Task<HistoryMatches> find(QString needle) override;
    /// Read in date order, without the index.
    QCoro::Task<HistoryMatches> findRecent(QString needle, qsizetype limit, bool oldestFirst) override;
    /// Read by row id: the keys' refs are the rows' ids.
    QCoro::Task<QList<HistoryEntry>> fetch(QList<qint64> refs) override;
    /// Entries whose text or application name contains `query`, newest first.
    QCoro::Task<QList<HistoryEntry>> search(QString query);
    /// Removes the entry `id`, then its kept recording.
    QCoro::Task<> deleteEntry(QUuid id) override;
    /// Removes every entry, then the kept recordings (except one still being
    /// written). When the entries cannot be removed, the recordings stay.
    QCoro::Task<> clearAll() override;
    /// Removes the entries older than `days` calendar days (none when
    /// `days` < 1), then their recordings.
    QCoro::Task<> purge(int days) override;
    /// all(), with nothing when the entries could not be read.
    QCoro::Task<std::optional<QList<HistoryEntry>>> readAll() override;
    /// clearAll(), with false when the entries could not be removed.
    QCoro::Task<bool> clearAllReporting() override;

    /// `entries` as export text in `format`, in the order given. An empty
    /// text for a JSON export means it failed (see HistoryExport::json).
    QString exportEntries(const QList<HistoryEntry> &entries, HistoryExportFormat format) override;

    void setProblemHandler(std::function<void(const QString &)> handler) override;

    /// Whether history is kept on disk (false: in memory for this launch).
    bool isPersistent() const { return m_persistent; }
    /// A sentence for the user when the file could not be opened or was
    /// found damaged (main thread).
    std::optional<QString> openProblem() const { return m_openProblem; }

    /// The store file: "History.store" in the app's data folder.
    static QString defaultPath();
    /// The same wall-clock time `days` calendar days before `now` in the
    /// local time zone (so across a daylight-saving change the distance is
    /// an hour more or less than `days` × 24 h).
    static QDateTime retentionCutoff(const QDateTime &now, int days);

private:
    void openOnDisk(const QString &path);
    void fallBackToMemory(std::optional<QString> problem);
    QString replaceDamagedFile();
    void report(const QString &problem);

    template<typename R>
    QCoro::Task<R> run(std::function<R(HistoryDatabase &)> work);

    QString m_path;
    std::unique_ptr<HistoryDatabase> m_db; // used on m_worker's thread only, after construction
    std::atomic<bool> m_persistent = false;
    std::optional<QString> m_openProblem;
    std::function<void(const QString &)> m_problemHandler;
    QThreadPool m_worker;
};
