// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/History/SqliteHistoryStore.h"

#include "Core/DebugAudioStore.h"
#include "Core/Logging/Log.h"
#include "Core/Support/AppPaths.h"
#include "Core/Support/KeptAside.h"
#include "Services/History/HistoryDatabase.h"
#include "Services/History/HistoryExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

/// After a deletion: the recordings of the removed entries go only once
/// the entries are gone for good.
bool afterRemoval(const HistoryDatabase &db, const std::optional<QStringList> &recordings)
{
    // No list means the deletion failed, so no recording is touched. An empty list is a success
    // with nothing to delete.
    if (!recordings) {
        Log::history().error(u"History save failed: "_s + db.lastError());
        return false;
    }
    for (const QString &name : *recordings)
        DebugAudioStore::deleteFile(name);
    return true;
}

// The texts of this file; a class, so that lupdate finds their context.
struct StoreTexts {
    Q_DECLARE_TR_FUNCTIONS(SqliteHistoryStore)
};

} // namespace

SqliteHistoryStore::SqliteHistoryStore()
{
    // One thread makes the jobs run one after another, which HistoryDatabase needs because it is
    // not thread-safe.
    m_worker.setMaxThreadCount(1);
    // A negative timeout keeps that thread alive between jobs.
    m_worker.setExpiryTimeout(-1);
    const QString folder = AppPaths::appDataFolder();
    if (!QDir().mkpath(folder)) {
        Log::history().error(u"Failed to create history store directory: could not create "_s + folder);
        Log::history().error(
            u"Could not resolve Application Support directory for history store. Falling back to in-memory."_s);
        // Returns without calling openOnDisk(), so m_path stays unset. That does no harm, as run()
        // replaces a file only while m_persistent is true.
        fallBackToMemory(StoreTexts::tr("Quenvo couldn't create its data folder, so this session's dictations are kept only "
                            "until you quit."));
        return;
    }
    openOnDisk(defaultPath());
}

// Uses the file at `path` and, unlike the default constructor, creates no folder itself.
SqliteHistoryStore::SqliteHistoryStore(const QString &path)
{
    m_worker.setMaxThreadCount(1);
    m_worker.setExpiryTimeout(-1);
    openOnDisk(path);
}

SqliteHistoryStore::~SqliteHistoryStore()
{
    // Queued jobs hold `this` and use m_db, so they must finish before the members are destroyed.
    // Writes already queued still get done.
    m_worker.waitForDone();
}

QString SqliteHistoryStore::defaultPath()
{
    return AppPaths::appDataFolder() + u"/History.store"_s;
}

// Runs in the constructors, before any job is queued, so it may use m_db outside the worker. It
// ends in one of three ways: the file is open, a damaged file has been replaced, or the store
// lives in memory.
void SqliteHistoryStore::openOnDisk(const QString &path)
{
    // Kept beyond this call because replaceDamagedFile() needs it, possibly much later from run().
    m_path = path;
    HistoryDatabase::OpenResult opened = HistoryDatabase::open(path);
    if (opened.database) {
        m_db = std::move(opened.database);
        m_persistent = true;
        Log::history().info(u"History store opened at "_s + path);
        return;
    }
    Log::history().error(u"Failed to open on-disk history store: "_s + opened.error);
    if (opened.unreadable) {
        m_openProblem = replaceDamagedFile();
        return;
    }
    // Any other failure leaves the file exactly where it is.
    Log::history().error(u"Falling back to in-memory."_s);
    fallBackToMemory(StoreTexts::tr("Quenvo couldn't open its history database (%1), so this session's dictations are "
                        "kept only until you quit. The file was left untouched.")
                         .arg(opened.error));
}

// Clearing m_persistent also stops run() from trying to replace a file the store no longer uses.
// replaceDamagedFile() passes no problem, because it returns its own message for the caller to
// keep.
void SqliteHistoryStore::fallBackToMemory(std::optional<QString> problem)
{
    m_db = HistoryDatabase::openInMemory();
    m_persistent = false;
    m_openProblem = std::move(problem);
}

// Swaps the damaged file for a fresh one and returns the message for the user. The order matters:
// close the connection, read what is left, move the file, then open and fill a new one at the same
// path. Each way out sets m_db again, since run() uses it straight afterwards. Called while
// opening and, later, from a job on the worker.
QString SqliteHistoryStore::replaceDamagedFile()
{
    m_db.reset(); // its connection goes before the file moves
    // Has to come before the move, while m_path still names the damaged file.
    const QList<HistoryEntry> salvaged = HistoryDatabase::salvage(m_path);
    // The -wal file can hold committed transactions that the main file lacks, so it goes along
    // with the damaged file and isn't left beside the fresh one.
    const QString aside = KeptAside::move(m_path, {u"-wal"_s, u"-shm"_s});
    // The translation call takes its number as an int, so a larger size is capped.
    const int count = int(std::min<qsizetype>(salvaged.size(), std::numeric_limits<int>::max()));
    if (aside.isEmpty()) {
        Log::history().error(u"The damaged history store could not be moved aside. Falling back to in-memory."_s);
        // The damaged file still occupies m_path, so no fresh one can be started there. The
        // salvaged entries are at least available for this session.
        fallBackToMemory({});
        m_db->upsertAll(salvaged);
        return StoreTexts::tr("Quenvo found its history database damaged and couldn't move it aside, so this session's "
                  "dictations are kept only until you quit.");
    }
    Log::history().error(u"The damaged history store was kept as "_s + aside + u"; "_s + QString::number(count) +
                         u" entries could still be read."_s);
    HistoryDatabase::OpenResult fresh = HistoryDatabase::open(m_path);
    // The fresh file counts only when the salvaged entries are stored in it too. upsertAll() is
    // one transaction, so a failure leaves no partial set behind.
    if (fresh.database && fresh.database->upsertAll(salvaged)) {
        m_db = std::move(fresh.database);
        m_persistent = true;
        //: %n is the number of dictations read back, %1 the path of the damaged file
        return StoreTexts::tr("Quenvo found its history database damaged and started a fresh one with the %Ln dictations "
                              "it could still read. The damaged file was kept as %1.",
                              nullptr, count)
            .arg(aside);
    }
    // With a database present it was the filling that failed, otherwise the opening; each keeps
    // its message in a different place.
    const QString error = fresh.database ? fresh.database->lastError() : fresh.error;
    Log::history().error(u"No fresh history store either ("_s + error + u"). Falling back to in-memory."_s);
    fallBackToMemory({});
    m_db->upsertAll(salvaged);
    return StoreTexts::tr("Quenvo found its history database damaged and couldn't start a fresh one (%1), so this session's "
              "dictations are kept only until you quit. The damaged file was kept as %2.")
        .arg(error, aside);
}

// A problem found in the constructor comes before any handler can be set, so it is kept in
// m_openProblem and delivered here at once. It isn't cleared, so setting another handler delivers
// it again.
void SqliteHistoryStore::setProblemHandler(std::function<void(const QString &)> handler)
{
    m_problemHandler = std::move(handler);
    if (m_problemHandler && m_openProblem)
        m_problemHandler(*m_openProblem);
}

// Without a handler the message is dropped; only what is also stored in m_openProblem can still be
// delivered later.
void SqliteHistoryStore::report(const QString &problem)
{
    if (m_problemHandler)
        m_problemHandler(problem);
}

// Runs `work` on the worker thread and hands its result to the awaiting coroutine; the database
// operations below all go through here. `work` can run twice, so it must not use up what it
// captured. For example, when add() hits a damaged page, its first upsert fails, the file is
// replaced, and the second upsert stores the entry in the new database and gives the result.
template<typename R>
QCoro::Task<R> SqliteHistoryStore::run(std::function<R(HistoryDatabase &)> work)
{
    struct Outcome {
        R result;
        std::optional<QString> damage;
    };
    // Every awaited value here and in the operations below is a named local,
    // never a temporary inside the co_await expression: g++ 12 destroys such
    // temporaries twice.
    QFuture<Outcome> pending = QtConcurrent::run(&m_worker, [this, work = std::move(work)] {
        Outcome outcome{work(*m_db), std::nullopt};
        // A database in memory has no file to replace, so its failures are returned as they are.
        if (m_persistent && m_db->isDamaged()) {
            Log::history().error(u"The history store is damaged: "_s + m_db->lastError());
            outcome.damage = replaceDamagedFile();
            outcome.result = work(*m_db); // once more, on the fresh store
        }
        return outcome;
    });
    Outcome outcome = co_await pending;
    // The job only carries the message back. Keeping it and calling the handler happen here, after
    // the await, not inside the job.
    if (outcome.damage) {
        m_openProblem = outcome.damage;
        report(*outcome.damage);
    }
    co_return std::move(outcome.result);
}

QCoro::Task<> SqliteHistoryStore::add(HistoryEntry entry)
{
    // An empty string stands for success, anything else is the database's message. A failed save
    // is reported to the user, while the other operations only log their failures.
    auto task = run<QString>([entry](HistoryDatabase &db) {
        if (db.upsert(entry))
            return QString();
        Log::history().error(u"History save failed: "_s + db.lastError());
        return db.lastError();
    });
    const QString failure = co_await task;
    if (!failure.isEmpty())
        report(StoreTexts::tr("Quenvo couldn't save this dictation to its history (%1).").arg(failure));
}

QCoro::Task<QList<HistoryEntry>> SqliteHistoryStore::all()
{
    auto reading = readAll();
    const std::optional<QList<HistoryEntry>> entries = co_await reading;
    // A failed read looks like an empty history here; callers that must tell them apart use
    // readAll().
    co_return entries.value_or(QList<HistoryEntry>{});
}

QCoro::Task<std::optional<QList<HistoryEntry>>> SqliteHistoryStore::readAll()
{
    auto task = run<std::optional<QList<HistoryEntry>>>([](HistoryDatabase &db) {
        auto entries = db.all();
        if (!entries)
            Log::history().error(u"History fetch (all) failed"_s);
        return entries;
    });
    co_return co_await task;
}

QCoro::Task<HistorySummary> SqliteHistoryStore::summary(int newestCount)
{
    auto task = run<HistorySummary>([newestCount](HistoryDatabase &db) {
        auto summary = db.summary(newestCount);
        if (!summary)
            Log::history().error(u"History summary failed: "_s + db.lastError());
        // After a failed read the caller gets a default summary, not an error.
        return summary.value_or(HistorySummary{});
    });
    co_return co_await task;
}

QCoro::Task<HistoryMatches> SqliteHistoryStore::find(QString needle)
{
    auto task = run<HistoryMatches>([needle](HistoryDatabase &db) {
        std::optional<HistoryMatches> matches = db.find(needle);
        if (!matches) {
            Log::history().error(u"History search failed: "_s + db.lastError());
            return HistoryMatches{};
        }
        // `*matches` is not the plain name of a local, so without the move the whole list would be
        // copied.
        return std::move(*matches);
    });
    co_return co_await task;
}

QCoro::Task<HistoryMatches> SqliteHistoryStore::findRecent(QString needle, qsizetype limit, bool oldestFirst)
{
    auto task = run<HistoryMatches>([needle, limit, oldestFirst](HistoryDatabase &db) {
        std::optional<HistoryMatches> matches = db.findRecent(needle, limit, oldestFirst);
        if (!matches) {
            Log::history().error(u"History search failed: "_s + db.lastError());
            HistoryMatches nothing;
            nothing.complete = false; // not "nothing matches": the full search decides
            return nothing;
        }
        return std::move(*matches);
    });
    co_return co_await task;
}

QCoro::Task<QList<HistoryEntry>> SqliteHistoryStore::fetch(QList<qint64> refs)
{
    auto task = run<QList<HistoryEntry>>([refs](HistoryDatabase &db) {
        auto entries = db.fetch(refs);
        if (!entries)
            Log::history().error(u"History fetch failed: "_s + db.lastError());
        return entries.value_or(QList<HistoryEntry>{});
    });
    co_return co_await task;
}

QCoro::Task<QList<HistoryEntry>> SqliteHistoryStore::search(QString query)
{
    auto task = run<QList<HistoryEntry>>([query](HistoryDatabase &db) {
        auto entries = db.search(query);
        if (!entries)
            Log::history().error(u"History search failed: "_s + db.lastError());
        return entries.value_or(QList<HistoryEntry>{});
    });
    co_return co_await task;
}

QCoro::Task<> SqliteHistoryStore::deleteEntry(QUuid id)
{
    // Database and recordings are handled in the same job, so no other job runs between them. The
    // bool is not used, as afterRemoval() has already logged a failure.
    auto task = run<bool>([id](HistoryDatabase &db) { return afterRemoval(db, db.remove(id)); });
    co_await task;
}

QCoro::Task<> SqliteHistoryStore::clearAll()
{
    // Drops the result; a failure is in the log by then.
    auto clearing = clearAllReporting();
    co_await clearing;
}

QCoro::Task<bool> SqliteHistoryStore::clearAllReporting()
{
    auto task = run<bool>([](HistoryDatabase &db) {
        if (!db.removeAll()) {
            // The entries are still there, so their recordings stay with them.
            Log::history().error(u"History clearAll failed: "_s + db.lastError());
            return false;
        }
        // removeAll() gives no recording names, so the recordings are cleared as a whole, and only
        // after the entries are gone.
        DebugAudioStore::deleteAll();
        return true;
    });
    co_return co_await task;
}

QCoro::Task<> SqliteHistoryStore::purge(int days)
{
    // Zero days would put the cutoff at the present moment and delete all earlier entries, so
    // values below 1 delete nothing.
    if (days < 1)
        co_return;
    // Taken before the job is queued, so time spent waiting for the worker doesn't move the
    // cutoff.
    const QDateTime cutoff = retentionCutoff(QDateTime::currentDateTime(), days);
    auto task = run<bool>([cutoff](HistoryDatabase &db) { return afterRemoval(db, db.removeOlderThan(cutoff)); });
    co_await task;
}

QDateTime SqliteHistoryStore::retentionCutoff(const QDateTime &now, int days)
{
    // Counts calendar days in local time, so the time of day stays the same across a clock change:
    // one day back from noon is noon, even if only 23 hours lie between.
    const QDateTime cutoff = now.toLocalTime().addDays(-days);
    // A very large `days` can leave the range of valid dates; then days of 86400 seconds are used.
    // The multiplication is done in 64 bits because 24856 days already make 2147558400 seconds,
    // more than a 32-bit int holds.
    return cutoff.isValid() ? cutoff : now.addSecs(-qint64(days) * 86400);
}

QString SqliteHistoryStore::exportEntries(const QList<HistoryEntry> &entries, HistoryExportFormat format)
{
    switch (format) {
    case HistoryExportFormat::plainText:
        return HistoryExport::shared().plainText(entries);
    case HistoryExportFormat::markdown:
        return HistoryExport::shared().markdown(entries);
    case HistoryExportFormat::json:
        // JSON is handled below the switch, as it is the one format that can fail.
        break;
    }
    const auto json = HistoryExport::json(entries);
    if (!json)
        Log::history().error(u"History JSON export encoding failed"_s);
    // An empty string therefore means that encoding failed; an empty list of entries gives "[]".
    return json.value_or(QString());
}
