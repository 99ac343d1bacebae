// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/History/HistoryDatabase.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// Schema version 1.0.0, kept in PRAGMA user_version.
constexpr int kSchemaVersion = 1;

// How long a connection waits for another one's lock.
constexpr int kBusyTimeoutMs = 5000;

// How many row ids salvage looks past the last row it could read before it
// gives up: a damaged page holds a few dozen rows, a damaged inner page more.
constexpr sqlite3_int64 kMaxUnreadableSpan = 100'000;

constexpr const char *kCreateTable = R"(
CREATE TABLE IF NOT EXISTS HistoryRecord (
    id TEXT PRIMARY KEY NOT NULL,
    date INTEGER NOT NULL,
    text TEXT NOT NULL,
    language TEXT NOT NULL,
    modelKindRaw TEXT NOT NULL,
    durationSeconds REAL, -- NaN has no SQL form: it is stored as NULL and read back as NaN
    targetAppName TEXT,
    targetBundleID TEXT,
    latencyRaw TEXT NOT NULL,
    polished INTEGER NOT NULL,
    wordCount INTEGER NOT NULL,
    audioFileName TEXT
);
CREATE INDEX IF NOT EXISTS HistoryRecord_date ON HistoryRecord(date);
)";

// What the History page searches with: the texts and application names in a
// trigram index (any substring of three or more characters, case folded,
// accents kept) that triggers keep in step with the table, and the
// languages by code. Earlier versions read and write the file as before:
// the table is unchanged and the triggers run for their writes too.
constexpr const char *kCreateSearch = R"(
CREATE INDEX IF NOT EXISTS HistoryRecord_language ON HistoryRecord(language);
CREATE INDEX IF NOT EXISTS HistoryRecord_keys ON HistoryRecord(date, id, durationSeconds, targetAppName);
CREATE VIRTUAL TABLE IF NOT EXISTS HistorySearch USING fts5(text, targetAppName, content='HistoryRecord',
    content_rowid='rowid', tokenize='trigram case_sensitive 0');
CREATE TRIGGER IF NOT EXISTS HistorySearch_insert AFTER INSERT ON HistoryRecord BEGIN
    INSERT INTO HistorySearch(rowid, text, targetAppName) VALUES (new.rowid, new.text, new.targetAppName);
END;
CREATE TRIGGER IF NOT EXISTS HistorySearch_delete AFTER DELETE ON HistoryRecord BEGIN
    INSERT INTO HistorySearch(HistorySearch, rowid, text, targetAppName)
        VALUES ('delete', old.rowid, old.text, old.targetAppName);
END;
CREATE TRIGGER IF NOT EXISTS HistorySearch_update AFTER UPDATE ON HistoryRecord BEGIN
    INSERT INTO HistorySearch(HistorySearch, rowid, text, targetAppName)
        VALUES ('delete', old.rowid, old.text, old.targetAppName);
    INSERT INTO HistorySearch(rowid, text, targetAppName) VALUES (new.rowid, new.text, new.targetAppName);
END;
)";
// A file from before the index, or one an older build wrote to without
// it, has rows the index lacks: it is built again from the table.
constexpr const char *kIndexedRows = "SELECT (SELECT COUNT(*) FROM HistorySearch_docsize) = "
                                     "(SELECT COUNT(*) FROM HistoryRecord)";
constexpr const char *kRebuildSearch = "INSERT INTO HistorySearch(HistorySearch) VALUES ('rebuild')";

constexpr const char *kUpsert = R"(
INSERT INTO HistoryRecord (id, date, text, language, modelKindRaw, durationSeconds, targetAppName,
                           targetBundleID, latencyRaw, polished, wordCount, audioFileName)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)
ON CONFLICT(id) DO UPDATE SET date = ?2, text = ?3, language = ?4, modelKindRaw = ?5, durationSeconds = ?6,
    targetAppName = ?7, targetBundleID = ?8, latencyRaw = ?9, polished = ?10, wordCount = ?11, audioFileName = ?12
)";

#define QUENVO_ENTRY_COLUMNS \
    "id, date, text, language, modelKindRaw, durationSeconds, targetAppName, targetBundleID, latencyRaw, " \
    "polished, audioFileName"

// Entries that share a date keep one order everywhere (that of the keys index).
constexpr const char *kSelectAll = "SELECT " QUENVO_ENTRY_COLUMNS " FROM HistoryRecord ORDER BY date DESC, id DESC";
constexpr const char *kSelectByRowid = "SELECT " QUENVO_ENTRY_COLUMNS " FROM HistoryRecord WHERE rowid = ?1";
#define QUENVO_KEY_COLUMNS "rowid, id, date, durationSeconds, targetAppName"
constexpr const char *kCount = "SELECT COUNT(*) FROM HistoryRecord";
constexpr const char *kDataVersion = "PRAGMA data_version";
constexpr const char *kLanguages = "SELECT DISTINCT language FROM HistoryRecord";
constexpr const char *kKeysAll = "SELECT " QUENVO_KEY_COLUMNS " FROM HistoryRecord INDEXED BY HistoryRecord_keys "
                                 "ORDER BY date DESC, id DESC";
// ?1 a quoted phrase of three or more characters, ?2 a JSON array of language codes.
constexpr const char *kKeysIndexed = "SELECT " QUENVO_KEY_COLUMNS " FROM HistoryRecord WHERE rowid IN ("
                                     "SELECT rowid FROM HistorySearch WHERE HistorySearch MATCH ?1 UNION "
                                     "SELECT rowid FROM HistoryRecord WHERE language IN (SELECT value FROM json_each(?2))) "
                                     "ORDER BY date DESC, id DESC";
// The trigram index cannot find one or two characters: every row is read.
constexpr const char *kKeysScanned = "SELECT " QUENVO_KEY_COLUMNS " FROM HistoryRecord "
                                     "WHERE quenvo_contains(text, ?1) OR quenvo_contains(targetAppName, ?1) "
                                     "OR language IN (SELECT value FROM json_each(?2)) ORDER BY date DESC, id DESC";
// The first screen of a long history: the date of the ?1-th newest (oldest)
// entry, then the matches from there on, every row read in date order.
constexpr const char *kEdgeNewest = "SELECT date FROM HistoryRecord INDEXED BY HistoryRecord_keys "
                                    "ORDER BY date DESC, id DESC LIMIT 1 OFFSET ?1";
constexpr const char *kEdgeOldest = "SELECT date FROM HistoryRecord INDEXED BY HistoryRecord_keys "
                                    "ORDER BY date, id LIMIT 1 OFFSET ?1";
#define QUENVO_SCANNED_MATCH "(?1 = '' OR quenvo_contains(text, ?1) OR quenvo_contains(targetAppName, ?1) " \
                             "OR language IN (SELECT value FROM json_each(?2)))"
constexpr const char *kKeysNewer = "SELECT " QUENVO_KEY_COLUMNS " FROM HistoryRecord WHERE date >= ?3 AND "
                                   QUENVO_SCANNED_MATCH " ORDER BY date DESC, id DESC";
constexpr const char *kKeysOlder = "SELECT " QUENVO_KEY_COLUMNS " FROM HistoryRecord WHERE date <= ?3 AND "
                                   QUENVO_SCANNED_MATCH " ORDER BY date DESC, id DESC";
#undef QUENVO_SCANNED_MATCH
#undef QUENVO_KEY_COLUMNS
constexpr const char *kSearch = "SELECT " QUENVO_ENTRY_COLUMNS " FROM HistoryRecord "
                                "WHERE text LIKE ?1 ESCAPE '\\' OR targetAppName LIKE ?1 ESCAPE '\\' "
                                "ORDER BY date DESC";
// The words as HistoryEntry::countWords() counts them, in SQL: word_count(text).
constexpr const char *kTotals = "SELECT COUNT(*), TOTAL(quenvo_word_count(text)), "
                                "TOTAL(CASE WHEN durationSeconds > 0 AND durationSeconds < 9e999 "
                                "THEN durationSeconds END) FROM HistoryRecord";
constexpr const char *kNewest = "SELECT " QUENVO_ENTRY_COLUMNS " FROM HistoryRecord ORDER BY date DESC, id DESC LIMIT ?1";
constexpr const char *kFilesById = "SELECT audioFileName FROM HistoryRecord WHERE id = ?1 AND audioFileName IS NOT NULL";
constexpr const char *kDeleteById = "DELETE FROM HistoryRecord WHERE id = ?1";
constexpr const char *kFilesBefore = "SELECT audioFileName FROM HistoryRecord WHERE date < ?1 AND audioFileName IS NOT NULL";
constexpr const char *kDeleteBefore = "DELETE FROM HistoryRecord WHERE date < ?1";
constexpr const char *kDeleteAll = "DELETE FROM HistoryRecord";

// In row-id order from a row id on, through the table itself (never an index),
// so a seek past a damaged page reaches the rows after it.
constexpr const char *kSalvageFrom = "SELECT " QUENVO_ENTRY_COLUMNS ", rowid FROM HistoryRecord NOT INDEXED "
                                     "WHERE rowid >= ?1 ORDER BY rowid";
constexpr int kSalvageRowidColumn = 11;

// The columns of the table, and an entry made of a row's values bound in
// table order (the word count, never trusted, left out).
constexpr int kTableColumns = 12;
constexpr const char *kEntryOfValues = "SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?12";

#undef QUENVO_ENTRY_COLUMNS

QString idText(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

void bindText(sqlite3_stmt *s, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(s, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void bindOptional(sqlite3_stmt *s, int index, const std::optional<QString> &text)
{
    if (text)
        bindText(s, index, *text);
    else
        sqlite3_bind_null(s, index);
}

QString columnText(sqlite3_stmt *s, int column)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(s, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(s, column));
}

std::optional<QString> columnOptional(sqlite3_stmt *s, int column)
{
    if (sqlite3_column_type(s, column) == SQLITE_NULL)
        return std::nullopt;
    return columnText(s, column);
}

HistoryEntry readRow(sqlite3_stmt *s)
{
    HistoryEntry fields;
    const auto *id = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
    fields.id = QUuid::fromString(QLatin1StringView(id, sqlite3_column_bytes(s, 0)));
    // UTC: converting every row to local time would dominate reading.
    fields.date = QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(s, 1), Qt::UTC);
    fields.text = columnText(s, 2);
    fields.language = columnText(s, 3);
    // Unknown case names fall back to the defaults rather than losing the entry.
    fields.modelKind = columnText(s, 4) == "multilingual"_L1 ? ModelKind::multilingual : ModelKind::english;
    fields.durationSeconds = sqlite3_column_type(s, 5) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                                       : sqlite3_column_double(s, 5);
    fields.targetAppName = columnOptional(s, 6);
    fields.targetBundleID = columnOptional(s, 7);
    fields.latency = fromRaw<LatencyPreset>(columnText(s, 8)).value_or(LatencyPreset::balanced);
    fields.polished = sqlite3_column_int(s, 9) != 0;
    fields.audioFileName = columnOptional(s, 10);
    // The stored word count is never trusted: it is counted again from the text.
    return HistoryEntry::make(std::move(fields));
}

/// A row of the keys queries. The few application names are made once
/// each (`names`), not once per row.
HistoryKey readKey(sqlite3_stmt *s, QHash<QByteArray, QString> &names)
{
    const auto *id = reinterpret_cast<const char *>(sqlite3_column_text(s, 1));
    HistoryKey key{sqlite3_column_int64(s, 0), QUuid::fromString(QLatin1StringView(id, sqlite3_column_bytes(s, 1))),
                   sqlite3_column_int64(s, 2),
                   sqlite3_column_type(s, 3) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                            : sqlite3_column_double(s, 3),
                   std::nullopt};
    if (sqlite3_column_type(s, 4) != SQLITE_NULL) {
        const QByteArray app(reinterpret_cast<const char *>(sqlite3_column_text(s, 4)), sqlite3_column_bytes(s, 4));
        auto name = names.constFind(app);
        if (name == names.constEnd())
            name = names.insert(app, QString::fromUtf8(app));
        key.targetAppName = *name;
    }
    return key;
}

/// Reads every row of the keys query `s` into `keys`; the last step's result.
int appendKeys(sqlite3_stmt *s, QList<HistoryKey> &keys)
{
    QHash<QByteArray, QString> names;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        keys.append(readKey(s, names));
    return rc;
}

/// Resets a cached statement when the operation using it ends.
struct ResetOnExit
{
    sqlite3_stmt *s;
    ~ResetOnExit()
    {
        if (s) {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    }
};

QString likePattern(const QString &query)
{
    QString escaped;
    escaped.reserve(query.size() + 2);
    for (const QChar c : query) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return u'%' + escaped + u'%';
}

/// quenvo_word_count(text): the non-empty pieces of the text between blanks
/// and line feeds, counted on its UTF-8 bytes (both are single bytes there).
void wordCount(sqlite3_context *context, int, sqlite3_value **arguments)
{
    const auto *bytes = sqlite3_value_text(arguments[0]);
    const int size = sqlite3_value_bytes(arguments[0]);
    sqlite3_int64 words = 0;
    bool inWord = false;
    for (int i = 0; i < size; ++i) {
        const bool separator = bytes[i] == ' ' || bytes[i] == '\n';
        words += !separator && !inWord;
        inWord = !separator;
    }
    sqlite3_result_int64(context, words);
}

/// Whether the ASCII `text` contains the ASCII, case-folded `needle`,
/// ignoring case: case folding of ASCII letters is their lower case.
bool asciiContains(std::string_view text, std::string_view needle)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::search(text.begin(), text.end(), needle.begin(), needle.end(),
                       [&](char a, char b) { return lower(a) == b; })
           != text.end();
}

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

/// quenvo_contains(text, needle): whether the text contains the needle (a
/// HistoryQuery::needle()) as the History page matches; NULL never does.
/// Texts and needles of ASCII only are compared without being converted.
void containsNeedle(sqlite3_context *context, int, sqlite3_value **arguments)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(arguments[0]));
    const auto *needle = reinterpret_cast<const char *>(sqlite3_value_text(arguments[1]));
    if (!text || !needle) {
        sqlite3_result_int(context, 0);
        return;
    }
    const std::string_view haystack(text, size_t(sqlite3_value_bytes(arguments[0])));
    const std::string_view folded(needle, size_t(sqlite3_value_bytes(arguments[1])));
    if (isAscii(haystack) && isAscii(folded)) {
        sqlite3_result_int(context, asciiContains(haystack, folded));
        return;
    }
    sqlite3_result_int(context, HistoryQuery::contains(QString::fromUtf8(haystack.data(), qsizetype(haystack.size())),
                                                       QString::fromUtf8(folded.data(), qsizetype(folded.size()))));
}

/// `needle` as one phrase of the trigram index's query language.
QString phrase(const QString &needle)
{
    QString quoted = needle;
    return u'"' + quoted.replace(u'"', u"\"\""_s) + u'"';
}

/// A sum of counts as a count: truncated, and held inside qint64.
qint64 countFromTotal(double total)
{
    constexpr double limit = 9223372036854774784.0; // the largest double below 2^63
    return qint64(std::clamp(total, 0.0, limit));
}

} // namespace

HistoryDatabase::OpenResult HistoryDatabase::open(const QString &path)
{
    sqlite3 *db = nullptr;
    // One thread at a time uses a connection: SQLite need not lock it for
    // every call (reading tens of thousands of rows, that is a fifth of the time).
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    std::unique_ptr<HistoryDatabase> database(new HistoryDatabase(db));
    // The check comes before anything is written: a damaged file is never written to.
    if (rc != SQLITE_OK || !database->passesQuickCheck() || !database->prepareSchema()) {
        if (rc != SQLITE_OK)
            database->fail();
        OpenResult failed{nullptr, database->m_lastError, database->isDamaged()};
        if (failed.error.isEmpty())
            failed.error = QString::fromUtf8(sqlite3_errstr(rc));
        return failed;
    }
    return {std::move(database), {}, false};
}

QList<HistoryEntry> HistoryDatabase::salvage(const QString &path)
{
    std::map<sqlite3_int64, HistoryEntry> found = walkTable(path);
    QSet<QUuid> ids;
    for (const auto &[rowid, entry] : found)
        ids.insert(entry.id);
    // The walk reaches no leaf below a damaged inner page; the leaves
    // themselves may still be whole.
    const std::unique_ptr<HistoryDatabase> scratch = openInMemory();
    for (const SqlitePageScan::Row &row : SqlitePageScan::rows(path, kTableColumns)) {
        std::optional<HistoryEntry> entry = scratch->entryOf(row);
        if (entry && !ids.contains(entry->id) && !found.count(row.rowid)) {
            ids.insert(entry->id);
            found.emplace(row.rowid, std::move(*entry));
        }
    }
    QList<HistoryEntry> entries;
    for (auto &[rowid, entry] : found)
        entries.append(std::move(entry));
    return entries;
}

std::optional<HistoryEntry> HistoryDatabase::entryOf(const SqlitePageScan::Row &row)
{
    using Type = SqlitePageScan::Value::Type;
    // An entry's row starts with its id and date.
    if (row.values[0].type != Type::text || QUuid::fromString(QLatin1StringView(row.values[0].bytes)).isNull()
        || row.values[1].type != Type::integer)
        return std::nullopt;
    sqlite3_stmt *s = statement(kEntryOfValues);
    if (!s)
        return std::nullopt;
    const ResetOnExit reset{s};
    for (int i = 0; i < kTableColumns; ++i) {
        const SqlitePageScan::Value &value = row.values[size_t(i)];
        switch (value.type) {
        case Type::null:
            sqlite3_bind_null(s, i + 1);
            break;
        case Type::integer:
            sqlite3_bind_int64(s, i + 1, value.integer);
            break;
        case Type::real:
            sqlite3_bind_double(s, i + 1, value.real);
            break;
        case Type::text:
            sqlite3_bind_text(s, i + 1, value.bytes.constData(), int(value.bytes.size()), SQLITE_TRANSIENT);
            break;
        case Type::blob:
            sqlite3_bind_blob(s, i + 1, value.bytes.constData(), int(value.bytes.size()), SQLITE_TRANSIENT);
            break;
        }
    }
    if (sqlite3_step(s) != SQLITE_ROW)
        return std::nullopt;
    return readRow(s);
}

std::map<sqlite3_int64, HistoryEntry> HistoryDatabase::walkTable(const QString &path)
{
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    HistoryDatabase db(raw);
    std::map<sqlite3_int64, HistoryEntry> entries;
    sqlite3_stmt *s = db.statement(kSalvageFrom);
    if (!s)
        return entries; // not even the schema is readable
    const ResetOnExit reset{s};
    // Row ids are given out from 1 upwards; a failed step means the next
    // row id lies on a damaged page, so the scan starts again one further on.
    sqlite3_int64 next = 1;
    for (sqlite3_int64 misses = 0; misses <= kMaxUnreadableSpan; ++misses, ++next) {
        sqlite3_reset(s);
        sqlite3_bind_int64(s, 1, next);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            next = sqlite3_column_int64(s, kSalvageRowidColumn) + 1;
            entries.emplace(next - 1, readRow(s));
            misses = 0;
        }
        if (rc == SQLITE_DONE)
            break;
    }
    return entries;
}

std::unique_ptr<HistoryDatabase> HistoryDatabase::openInMemory()
{
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    std::unique_ptr<HistoryDatabase> database(new HistoryDatabase(db));
    database->prepareSchema();
    return database;
}

HistoryDatabase::HistoryDatabase(sqlite3 *db)
    : m_db(db)
{
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_create_function_v2(m_db, "quenvo_contains", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, containsNeedle, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_db, "quenvo_word_count", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, wordCount, nullptr, nullptr, nullptr);
}

HistoryDatabase::~HistoryDatabase()
{
    for (const auto &[sql, s] : m_statements)
        sqlite3_finalize(s);
    // Closing checkpoints the WAL into the main file: not into a damaged one.
    if (isDamaged())
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(m_db);
}

bool HistoryDatabase::prepareSchema()
{
    // WAL keeps every committed transaction when the process dies mid-write;
    // NORMAL syncing is safe against that (only a power cut can lose the
    // newest commits).
    // Sorting tens of thousands of search results needs scratch space:
    // memory, not a temporary file.
    if (!switchToWal() || !exec("PRAGMA synchronous = NORMAL") || !exec("PRAGMA temp_store = MEMORY"))
        return false;
    sqlite3_stmt *version = statement("PRAGMA user_version");
    if (!version || sqlite3_step(version) != SQLITE_ROW)
        return fail();
    const int stored = sqlite3_column_int(version, 0);
    sqlite3_reset(version);
    if (stored > kSchemaVersion) {
        m_lastError = u"The history database was written by a newer version of Quenvo"_s;
        return false;
    }
    return transaction([this] {
        return exec(kCreateTable) && exec(kCreateSearch) && exec("PRAGMA user_version = 1");
    });
}

bool HistoryDatabase::switchToWal()
{
    // The busy handler does not cover this switch: while a second connection
    // opens the same new file, it fails at once with SQLITE_BUSY. It is
    // retried for as long as the busy timeout would have waited.
    const QDeadlineTimer deadline(kBusyTimeoutMs);
    while (!exec("PRAGMA journal_mode = WAL")) {
        if (m_lastCode != SQLITE_BUSY || deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

bool HistoryDatabase::passesQuickCheck()
{
    // A damaged page behind an intact header opens without complaint; every
    // read of it fails later. quick_check walks every page of every table
    // and index once (milliseconds for a history of thousands of entries).
    sqlite3_stmt *check = statement("PRAGMA quick_check(1)");
    if (!check)
        return false;
    const ResetOnExit reset{check};
    const int rc = sqlite3_step(check);
    if (rc != SQLITE_ROW)
        return fail();
    const QString verdict = columnText(check, 0);
    if (verdict == "ok"_L1)
        return true;
    m_lastCode = SQLITE_CORRUPT;
    m_lastError = u"the database is damaged ("_s + verdict + u')';
    return false;
}

bool HistoryDatabase::exec(const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    m_lastCode = sqlite3_errcode(m_db) & 0xff;
    m_lastError = QString::fromUtf8(message ? message : sqlite3_errmsg(m_db));
    sqlite3_free(message);
    return false;
}

sqlite3_stmt *HistoryDatabase::statement(const char *sql)
{
    if (const auto it = m_statements.find(sql); it != m_statements.end())
        return it->second;
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
        fail();
        return nullptr;
    }
    m_statements.emplace(sql, s);
    return s;
}

bool HistoryDatabase::fail()
{
    m_lastCode = sqlite3_errcode(m_db) & 0xff;
    m_lastError = QString::fromUtf8(sqlite3_errmsg(m_db));
    return false;
}

bool HistoryDatabase::isDamaged() const
{
    return m_lastCode == SQLITE_CORRUPT || m_lastCode == SQLITE_NOTADB;
}

template<typename Work>
bool HistoryDatabase::transaction(Work &&work)
{
    if (!exec("BEGIN IMMEDIATE"))
        return false;
    if (work() && exec("COMMIT"))
        return true;
    const QString error = m_lastError;
    const int code = m_lastCode;
    exec("ROLLBACK");
    m_lastError = error;
    m_lastCode = code;
    return false;
}

bool HistoryDatabase::upsert(const HistoryEntry &entry)
{
    return transaction([&] { return upsertOne(entry); });
}

bool HistoryDatabase::upsertAll(const QList<HistoryEntry> &entries)
{
    return transaction([&] {
        return std::all_of(entries.begin(), entries.end(), [this](const HistoryEntry &e) { return upsertOne(e); });
    });
}

bool HistoryDatabase::upsertOne(const HistoryEntry &entry)
{
    sqlite3_stmt *s = statement(kUpsert);
    if (!s)
        return false;
    const ResetOnExit reset{s};
    bindText(s, 1, idText(entry.id));
    sqlite3_bind_int64(s, 2, entry.date.toMSecsSinceEpoch());
    bindText(s, 3, entry.text);
    bindText(s, 4, entry.language);
    bindText(s, 5, rawValue(entry.modelKind));
    if (std::isnan(entry.durationSeconds))
        sqlite3_bind_null(s, 6);
    else
        sqlite3_bind_double(s, 6, entry.durationSeconds);
    bindOptional(s, 7, entry.targetAppName);
    bindOptional(s, 8, entry.targetBundleID);
    bindText(s, 9, rawValue(entry.latency));
    sqlite3_bind_int(s, 10, entry.polished ? 1 : 0);
    sqlite3_bind_int64(s, 11, entry.wordCount);
    bindOptional(s, 12, entry.audioFileName);
    return sqlite3_step(s) == SQLITE_DONE || fail();
}

std::optional<QList<HistoryEntry>> HistoryDatabase::readEntries(sqlite3_stmt *query)
{
    if (!query)
        return std::nullopt;
    const ResetOnExit reset{query};
    QList<HistoryEntry> entries;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW)
        entries.append(readRow(query));
    if (rc != SQLITE_DONE) {
        fail();
        return std::nullopt;
    }
    return entries;
}

std::optional<QList<HistoryEntry>> HistoryDatabase::all()
{
    return readEntries(statement(kSelectAll));
}

std::optional<HistorySummary> HistoryDatabase::summary(int newestCount)
{
    HistorySummary summary;
    const bool ok = transaction([&] {
        sqlite3_stmt *sums = statement(kTotals);
        if (!sums)
            return false;
        const ResetOnExit reset{sums};
        if (sqlite3_step(sums) != SQLITE_ROW)
            return fail();
        summary.sessions = sqlite3_column_int64(sums, 0);
        summary.words = countFromTotal(sqlite3_column_double(sums, 1));
        summary.totalSeconds = std::min(sqlite3_column_double(sums, 2), std::numeric_limits<double>::max());
        sqlite3_stmt *newest = statement(kNewest);
        if (newest)
            sqlite3_bind_int(newest, 1, std::max(newestCount, 0));
        auto entries = readEntries(newest);
        summary.newest = entries.value_or(QList<HistoryEntry>{});
        return entries.has_value();
    });
    return ok ? std::optional(summary) : std::nullopt;
}

bool HistoryDatabase::completeSearchIndex()
{
    if (m_searchIndexComplete)
        return true;
    sqlite3_stmt *check = statement(kIndexedRows);
    if (!check)
        return false;
    const ResetOnExit reset{check};
    if (sqlite3_step(check) != SQLITE_ROW)
        return fail();
    m_searchIndexComplete = sqlite3_column_int(check, 0) != 0 || exec(kRebuildSearch);
    return m_searchIndexComplete;
}

std::optional<qint64> HistoryDatabase::integer(const char *sql)
{
    sqlite3_stmt *s = statement(sql);
    if (!s)
        return std::nullopt;
    const ResetOnExit reset{s};
    if (sqlite3_step(s) != SQLITE_ROW) {
        fail();
        return std::nullopt;
    }
    return sqlite3_column_int64(s, 0);
}

std::optional<qint64> HistoryDatabase::storedCount()
{
    const std::optional<qint64> dataVersion = integer(kDataVersion);
    if (!dataVersion)
        return std::nullopt;
    // data_version moves with other connections' commits, total_changes with this one's.
    const std::pair counted{*dataVersion, sqlite3_total_changes64(m_db)};
    if (counted == m_countedVersion)
        return m_storedCount;
    const std::optional<qint64> count = integer(kCount);
    if (count) {
        m_storedCount = *count;
        m_countedVersion = counted;
    }
    return count;
}

QString HistoryDatabase::matchingLanguages(const QString &needle)
{
    QStringList codes;
    if (sqlite3_stmt *s = statement(kLanguages)) {
        const ResetOnExit reset{s};
        while (sqlite3_step(s) == SQLITE_ROW)
            if (const QString code = columnText(s, 0); HistoryQuery::languageMatches(code, needle))
                codes.append(code);
    }
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(codes)).toJson(QJsonDocument::Compact));
}

std::optional<HistoryMatches> HistoryDatabase::find(const QString &needle)
{
    HistoryMatches matches;
    const bool ok = transaction([&] {
        const std::optional<qint64> total = storedCount();
        if (!total || !completeSearchIndex())
            return false;
        matches.total = *total;
        sqlite3_stmt *keys = statement(needle.isEmpty()                  ? kKeysAll
                                       : QStringView(needle).toUcs4().size() >= 3 ? kKeysIndexed
                                                                                  : kKeysScanned);
        if (!keys)
            return false;
        const ResetOnExit reset{keys};
        if (!needle.isEmpty()) {
            bindText(keys, 1, keys == statement(kKeysIndexed) ? phrase(needle) : needle);
            bindText(keys, 2, matchingLanguages(needle));
        }
        if (needle.isEmpty())
            matches.keys.reserve(matches.total);
        return appendKeys(keys, matches.keys) == SQLITE_DONE || fail();
    });
    return ok ? std::optional(std::move(matches)) : std::nullopt;
}

std::optional<HistoryMatches> HistoryDatabase::findRecent(const QString &needle, qsizetype limit, bool oldestFirst)
{
    HistoryMatches matches;
    const bool ok = transaction([&] {
        const std::optional<qint64> total = storedCount();
        sqlite3_stmt *edge = statement(oldestFirst ? kEdgeOldest : kEdgeNewest);
        sqlite3_stmt *keys = statement(oldestFirst ? kKeysOlder : kKeysNewer);
        if (!total || !edge || !keys)
            return false;
        const ResetOnExit resetEdge{edge}, resetKeys{keys};
        matches.total = *total;
        sqlite3_bind_int64(edge, 1, std::max<qsizetype>(limit, 1) - 1);
        const int found = sqlite3_step(edge);
        if (found != SQLITE_ROW && found != SQLITE_DONE)
            return fail();
        matches.complete = found == SQLITE_DONE || limit >= matches.total;
        matches.edgeMsecs = matches.complete ? 0 : sqlite3_column_int64(edge, 0);
        bindText(keys, 1, needle);
        bindText(keys, 2, needle.isEmpty() ? u"[]"_s : matchingLanguages(needle));
        sqlite3_bind_int64(keys, 3, matches.complete ? (oldestFirst ? std::numeric_limits<qint64>::max()
                                                                    : std::numeric_limits<qint64>::min())
                                                     : matches.edgeMsecs);
        return appendKeys(keys, matches.keys) == SQLITE_DONE || fail();
    });
    return ok ? std::optional(std::move(matches)) : std::nullopt;
}

std::optional<QList<HistoryEntry>> HistoryDatabase::fetch(const QList<qint64> &rowids)
{
    QList<HistoryEntry> entries;
    const bool ok = transaction([&] {
        sqlite3_stmt *s = statement(kSelectByRowid);
        if (!s)
            return false;
        for (const qint64 rowid : rowids) {
            const ResetOnExit reset{s};
            sqlite3_bind_int64(s, 1, rowid);
            const int rc = sqlite3_step(s);
            if (rc == SQLITE_ROW)
                entries.append(readRow(s));
            else if (rc != SQLITE_DONE)
                return fail();
        }
        return true;
    });
    return ok ? std::optional(std::move(entries)) : std::nullopt;
}

std::optional<QList<HistoryEntry>> HistoryDatabase::search(const QString &query)
{
    sqlite3_stmt *s = statement(kSearch);
    if (s)
        bindText(s, 1, likePattern(query));
    return readEntries(s);
}

std::optional<QStringList> HistoryDatabase::removeWhere(const char *selectFiles, const char *deleteRows,
                                                        const std::function<void(sqlite3_stmt *)> &bind)
{
    QStringList files;
    const bool ok = transaction([&] {
        sqlite3_stmt *select = statement(selectFiles);
        sqlite3_stmt *remove = statement(deleteRows);
        if (!select || !remove)
            return false;
        const ResetOnExit resetSelect{select}, resetRemove{remove};
        bind(select);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW)
            files.append(columnText(select, 0));
        if (rc != SQLITE_DONE)
            return fail();
        bind(remove);
        return sqlite3_step(remove) == SQLITE_DONE || fail();
    });
    if (!ok)
        return std::nullopt;
    return files;
}

std::optional<QStringList> HistoryDatabase::remove(const QUuid &id)
{
    return removeWhere(kFilesById, kDeleteById, [&](sqlite3_stmt *s) { bindText(s, 1, idText(id)); });
}

std::optional<QStringList> HistoryDatabase::removeOlderThan(const QDateTime &cutoff)
{
    const qint64 ms = cutoff.toMSecsSinceEpoch();
    return removeWhere(kFilesBefore, kDeleteBefore, [ms](sqlite3_stmt *s) { sqlite3_bind_int64(s, 1, ms); });
}

bool HistoryDatabase::removeAll()
{
    return transaction([this] { return exec(kDeleteAll); });
}
