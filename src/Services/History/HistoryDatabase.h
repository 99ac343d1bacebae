// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryEntry.h"
#include "Core/Models/HistoryMatches.h"
#include "Core/Models/HistorySummary.h"
#include "Services/History/SqlitePageScan.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

/// The history database on SQLite: one table "HistoryRecord" with a column
/// per entry field, keyed by the entry's id. Enumerations are stored as
/// their case names, dates as milliseconds since 1970 (UTC).
///
/// Opening checks the file's structure (quick_check): a file with a damaged
/// page counts as unreadable even when its header is fine, and salvage()
/// reads back the entries that are still whole.
///
/// The file runs in WAL mode; every operation is one transaction that is
/// rolled back when any step fails, so a failed write leaves nothing behind
/// and a killed process loses only the transaction it was in. Values only
/// ever reach SQL as bound parameters.
///
/// Not thread-safe: one thread at a time (the store's worker).
class HistoryDatabase
{
public:
    /// How opening a file went.
    struct OpenResult
    {
        std::unique_ptr<HistoryDatabase> database; ///< null on failure
        QString error;                             ///< SQLite's message on failure
        bool unreadable = false; ///< the file is damaged or no database (not a passing failure)
    };

    /// Opens or creates the database file at `path`.
    static OpenResult open(const QString &path);
    /// A database that lives in memory only.
    static std::unique_ptr<HistoryDatabase> openInMemory();

    /// Every entry that can still be read from the damaged database file at
    /// `path` (opened read-only), in the order they were first stored: those
    /// the table's tree still reaches, and those on whole leaf pages below a
    /// damaged inner page (read from the file's pages). Entries on damaged
    /// pages are skipped; deleted ones stay deleted.
    static QList<HistoryEntry> salvage(const QString &path);

    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

    /// Inserts `entry`, or replaces every field of the stored entry with its id.
    bool upsert(const HistoryEntry &entry);

    /// Every entry, newest first; none when reading failed.
    std::optional<QList<HistoryEntry>> all();

    /// The sums over every entry (the words counted from the texts as
    /// HistoryEntry::make() counts them) and the `newestCount` newest
    /// entries, in one transaction; none when reading failed.
    std::optional<HistorySummary> summary(int newestCount);

    /// The entries whose text or application name contains `query`
    /// (ASCII letters case-insensitively; '%' and '_' are plain characters),
    /// newest first; none when reading failed.
    std::optional<QList<HistoryEntry>> search(const QString &query);

    /// The entries that match `needle` (a HistoryQuery::needle()) as the
    /// History page searches, newest first, as keys whose ref is the row id,
    /// and the number of entries; none when reading failed. The first call
    /// completes the search index of a file written without it.
    std::optional<HistoryMatches> find(const QString &needle);
    /// find() among the `limit` newest entries (the oldest when
    /// `oldestFirst`) only, read from the date order without the search
    /// index; see HistoryStoreProtocol::findRecent().
    std::optional<HistoryMatches> findRecent(const QString &needle, qsizetype limit, bool oldestFirst);

    /// The entries with the row ids `rowids`, in that order (missing ones
    /// left out); none when reading failed.
    std::optional<QList<HistoryEntry>> fetch(const QList<qint64> &rowids);

    /// Deletes the entry `id`; returns the recording names it had (empty
    /// when nothing matched), or none when the deletion failed.
    std::optional<QStringList> remove(const QUuid &id);

    /// Deletes the entries dated strictly before `cutoff`; returns their
    /// recording names, or none when the deletion failed.
    std::optional<QStringList> removeOlderThan(const QDateTime &cutoff);

    /// Deletes every entry.
    bool removeAll();

    /// Stores every entry of `entries` in one transaction.
    bool upsertAll(const QList<HistoryEntry> &entries);

    /// The message of the last failure.
    QString lastError() const { return m_lastError; }
    /// Whether the last failure found the file damaged (or no database).
    bool isDamaged() const;

private:
    class Statement;

    explicit HistoryDatabase(sqlite3 *db);
    static std::map<long long, HistoryEntry> walkTable(const QString &path);
    std::optional<HistoryEntry> entryOf(const SqlitePageScan::Row &row);
    bool prepareSchema();
    bool completeSearchIndex();
    /// The number of stored entries; counted again only once the file
    /// changed (through this connection or another), as counting reads a
    /// whole index. Inside a transaction.
    std::optional<qint64> storedCount();
    /// The first column of the one row `sql` gives; none when reading failed.
    std::optional<qint64> integer(const char *sql);
    /// The stored language codes whose display names contain `needle`, as a JSON array.
    QString matchingLanguages(const QString &needle);
    bool switchToWal();
    bool upsertOne(const HistoryEntry &entry);
    bool passesQuickCheck();
    bool exec(const char *sql);
    sqlite3_stmt *statement(const char *sql);
    bool fail();
    template<typename Work>
    bool transaction(Work &&work);
    std::optional<QList<HistoryEntry>> readEntries(sqlite3_stmt *query);
    std::optional<QStringList> removeWhere(const char *selectFiles, const char *deleteRows,
                                           const std::function<void(sqlite3_stmt *)> &bind);

    sqlite3 *m_db;
    std::map<const char *, sqlite3_stmt *> m_statements;
    QString m_lastError;
    int m_lastCode = 0; // primary result code of the last failure
    bool m_searchIndexComplete = false;
    // The last count of entries, and the file's version it counted.
    qint64 m_storedCount = -1;
    std::pair<qint64, qint64> m_countedVersion{-1, -1};
};
