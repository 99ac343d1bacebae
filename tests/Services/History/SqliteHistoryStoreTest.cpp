// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryFixtures.h"

#include "Core/DebugAudioStore.h"
#include "Core/Support/AppPaths.h"
#include "Services/History/HistoryDatabase.h"
#include "Services/History/SqliteHistoryStore.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include <limits>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own temporary folder and so its own store file. The helpers reach that file
// through plain SQLite or file access, to set up or inspect states the store would not produce
// itself. Recordings do not live in that folder but where DebugAudioStore puts them.
class SqliteHistoryStoreTest : public ::testing::Test
{
protected:
    QString path() const { return dir.filePath(u"History.store"_s); }

    /// Runs `sql` on the store file through a connection of its own.
    void rawSql(const char *sql) const
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        char *error = nullptr;
        // SQLite allocates the message and leaves it null on success, hence the check before
        // streaming it. sqlite3_free accepts null.
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    /// The page numbers of the table's leaves, in row order.
    QList<int> tableLeaves() const
    {
        sqlite3 *db = nullptr;
        sqlite3_open(path().toUtf8().constData(), &db);
        sqlite3_stmt *s = nullptr;
        // dbstat is a virtual table that lists the pages of each b-tree, and sorting by path walks
        // the leaves from left to right. If the SQLite library lacks it, the statement stays null,
        // stepping it yields no row, and the empty list fails the callers' size checks.
        sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = 'HistoryRecord' AND pagetype = 'leaf' ORDER BY path",
                           -1, &s, nullptr);
        QList<int> pages;
        while (sqlite3_step(s) == SQLITE_ROW)
            pages.append(sqlite3_column_int(s, 0));
        sqlite3_finalize(s);
        sqlite3_close(db);
        return pages;
    }

    /// The page number of the table's root.
    int tableRoot() const
    {
        sqlite3 *db = nullptr;
        sqlite3_open(path().toUtf8().constData(), &db);
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'HistoryRecord'", -1, &s, nullptr);
        // Zero means that the table was not found; page numbers start at 1.
        const int root = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
        sqlite3_finalize(s);
        sqlite3_close(db);
        return root;
    }

    /// Overwrites page `page` (from 1) of the store file with junk.
    void damagePage(int page) const
    {
        QFile file(path());
        // ReadWrite keeps the rest of the file, where WriteOnly alone would empty it first.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // This relies on SQLite's default page size of 4096 bytes: page 3 starts at byte 8192.
        // Close every store on the file first, because a newer copy of the page in the write-ahead
        // log would hide the damage.
        ASSERT_TRUE(file.seek(qint64(page - 1) * 4096));
        file.write(QByteArray(4096, char(0xA5)));
    }

    /// The store files kept aside (without their WAL companions).
    QStringList asideFiles() const
    {
        QStringList files = QDir(dir.path()).entryList({u"History.store.unreadable-*"_s}, QDir::Files);
        // The pattern also matches the -wal and -shm files that may have moved along with a store,
        // and those would upset the count.
        files.removeIf([](const QString &f) { return f.endsWith(u"-wal"_s) || f.endsWith(u"-shm"_s); });
        return files;
    }

    // The directory is dereferenced unchecked, so this works only while the recordings folder is
    // available.
    static QString recording(const QString &name) { return *DebugAudioStore::directory() + u'/' + name; }

    /// The recording name ("<UUID>.caf") that stands for `label` in a test.
    static QString rec(const QString &label)
    {
        // A version 5 UUID is computed from its name, so the same label gives the same file name
        // on each call and tests need not keep it in a variable.
        return QUuid::createUuidV5(QUuid(), label).toString(QUuid::WithoutBraces) + u".caf"_s;
    }

    static void touch(const QString &file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("caf");
    }

    QTemporaryDir dir;
    // Read once per test, so that all dates in a test are offsets from the same moment.
    const QDateTime now = QDateTime::currentDateTime();
};

QStringList texts(const QList<HistoryEntry> &entries)
{
    QStringList out;
    for (const auto &e : entries)
        out.append(e.text);
    return out;
}

} // namespace

TEST_F(SqliteHistoryStoreTest, KeepsEntriesAcrossRestartsNewestFirst)
{
    const HistoryEntry older = makeEntry(u"older"_s, now.addSecs(-60), rec(u"a"_s));
    HistoryEntry newer = makeEntry(u"newer one"_s, now);
    newer.targetAppName.reset();
    newer.modelKind = ModelKind::multilingual;
    {
        // The block destroys the store, so the entries below are read from the file and not from
        // anything it still held in memory.
        SqliteHistoryStore store(path());
        EXPECT_TRUE(store.isPersistent());
        EXPECT_TRUE(await(store.all()).isEmpty());
        await(store.add(older));
        await(store.add(newer));
    }
    SqliteHistoryStore reopened(path());
    const auto entries = await(reopened.all());
    ASSERT_EQ(entries.size(), 2);
    // Whole entries are compared, including the reset application name and the date to the
    // millisecond.
    EXPECT_EQ(entries[0], newer);
    EXPECT_EQ(entries[1], older);
}

TEST_F(SqliteHistoryStoreTest, AddingAStoredIdReplacesEveryField)
{
    SqliteHistoryStore store(path());
    const HistoryEntry first = makeEntry(u"first"_s, now, rec(u"a"_s));
    await(store.add(first));
    // The replacement has an older date and no recording, so fields that become empty or go
    // backwards must be overwritten too, not merged with the first entry.
    HistoryEntry second = makeEntry(u"second text"_s, now.addDays(-3));
    second.id = first.id;
    second.polished = false;
    second.targetBundleID.reset();
    await(store.add(second));
    const auto entries = await(store.all());
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0], second);
}

TEST_F(SqliteHistoryStoreTest, SearchTreatsWildcardsAsPlainText)
{
    SqliteHistoryStore store(path());
    // Each text is dated one second after the one before, which is why the search for SNAKE lists
    // snakeXcase ahead of snake_case: newest first.
    int i = 0;
    for (const QString &text : {u"100% sure"_s, u"1000 sure"_s, u"snake_case"_s, u"snakeXcase"_s, u"Back\\slash"_s})
        await(store.add(makeEntry(text, now.addSecs(i++))));
    // Taken as a wildcard, the percent sign would also match "1000 sure", and the underscore in
    // the next search would match "snakeXcase".
    EXPECT_EQ(texts(await(store.search(u"0%"_s))), QStringList{u"100% sure"_s});
    EXPECT_EQ(texts(await(store.search(u"e_c"_s))), QStringList{u"snake_case"_s});
    EXPECT_EQ(texts(await(store.search(u"k\\s"_s))), QStringList{u"Back\\slash"_s});
    EXPECT_EQ(texts(await(store.search(u"SNAKE"_s))), (QStringList{u"snakeXcase"_s, u"snake_case"_s}));
    EXPECT_EQ(await(store.search(u"notes"_s)).size(), 5) << "the application name is searched too";
    EXPECT_EQ(await(store.search(u"' OR 1=1 --"_s)).size(), 0);
}

/// Texts that a search must match exactly as the page does: wildcards,
/// the index's query syntax, accents, case folding beyond ASCII, emoji.
const QStringList kSearchSamples{u"100% sure"_s,     u"snake_case"_s,        u"Say \"hi\" NEAR(x) AND *"_s,
                                 u"Café au lait"_s,  u"CAFÉ"_s,              u"cafe"_s,
                                 u"Straße ΣΟΦΙΑ σοφός"_s, u"Київ КИЇВ"_s,   u"line\nbreak\ttab"_s,
                                 u"emoji 🎤 mic"_s,  u"İstanbul ıi"_s,       u""_s};
// No expected results are listed here: the tests work them out for each needle, so a needle that
// matches nothing is checked as well.
const QStringList kSearchNeedles{u"%"_s,     u"_c"_s,    u"\"hi\""_s, u"near(x)"_s, u"and *"_s,   u"café"_s,
                                 u"CAFÉ"_s,  u"cafe"_s,  u"é"_s,        u"STRASSE"_s, u"straße"_s, u"σοφ"_s,
                                 u"ΣΟΦΌΣ"_s, u"київ"_s,  u"ї"_s,        u"\n"_s,      u"k\tt"_s,   u"🎤"_s,
                                 u"🎤 m"_s,  u"mai"_s,   u"german"_s,   u"ENGL"_s,    u"sure"_s,   u"i"_s,
                                 u"xyz"_s,   u""_s};

TEST_F(SqliteHistoryStoreTest, TheIndexedSearchFindsWhatThePageMatches)
{
    SqliteHistoryStore store(path());
    QList<HistoryEntry> entries;
    for (qsizetype i = 0; i < kSearchSamples.size(); ++i) {
        HistoryEntry e = makeEntry(kSearchSamples[i], now.addSecs(i));
        // Entries 0, 3, 6 and 9 have no application name and those with odd numbers are German, so
        // the two fields vary independently of each other across the samples.
        e.targetAppName = i % 3 ? std::optional(u"Mail"_s) : std::nullopt;
        e.language = i % 2 ? u"de-DE"_s : u"en-US"_s;
        entries.append(e);
        await(store.add(e));
    }
    for (const QString &query : kSearchNeedles) {
        SCOPED_TRACE(query.toStdString());
        // Both sides get the same prepared needle, so a difference can come only from the matching
        // itself.
        const QString needle = HistoryQuery::needle(query);
        QSet<QUuid> expected, found;
        for (const HistoryEntry &e : entries)
            if (HistoryQuery::matches(e, needle))
                expected.insert(e.id);
        const HistoryMatches matches = await(store.find(needle));
        for (const HistoryKey &key : matches.keys)
            found.insert(key.id);
        // Sets are compared because order is not the subject here. The total counts all stored
        // entries, not just those found.
        EXPECT_EQ(found, expected);
        EXPECT_EQ(matches.total, entries.size());
    }
}

// The first screen's search reads the newest (or oldest) entries in date
// order without the index: it must find what the page matches among them,
// newest first, and say where it stopped.
TEST_F(SqliteHistoryStoreTest, TheRecentSearchFindsWhatThePageMatchesAmongTheNewestOrOldest)
{
    SqliteHistoryStore store(path());
    QList<HistoryEntry> newestFirst;
    for (qsizetype i = 0; i < kSearchSamples.size(); ++i) {
        // Two entries share each date: their order is the store's.
        HistoryEntry e = makeEntry(kSearchSamples[i], now.addSecs(i / 2 * 60));
        e.targetAppName = i % 3 ? std::optional(u"Mail"_s) : std::nullopt;
        e.language = i % 2 ? u"de-DE"_s : u"en-US"_s;
        await(store.add(e));
    }
    // The order is read back from the store because entries that share a date have no order the
    // test could know beforehand.
    for (const HistoryEntry &e : await(store.all()))
        newestFirst.append(e);
    const auto ids = [](const QList<HistoryKey> &keys) {
        QList<QUuid> out;
        for (const HistoryKey &key : keys)
            out.append(key.id);
        return out;
    };
    for (const QString &query : kSearchNeedles) {
        const QString needle = HistoryQuery::needle(query);
        // The full search serves as the reference; the test above checks it against the page's own
        // matching.
        const QList<QUuid> all = ids(await(store.find(needle)).keys);
        // The limits sit on both sides of the border where the search becomes complete: with
        // twelve samples they are 1, 5, 11, 12 and 100.
        for (const qsizetype limit : {qsizetype(1), qsizetype(5), newestFirst.size() - 1, newestFirst.size(), qsizetype(100)}) {
            for (const bool oldestFirst : {false, true}) {
                SCOPED_TRACE(u"\"%1\" limit %2%3"_s.arg(query).arg(limit).arg(oldestFirst ? u" oldest"_s : u""_s)
                                 .toStdString());
                const qsizetype searched = std::min(limit, newestFirst.size());
                // The list runs from newest to oldest, so searching the oldest first means taking
                // its tail.
                const QList<HistoryEntry> part = oldestFirst ? newestFirst.last(searched) : newestFirst.first(searched);
                QList<QUuid> expected;
                for (const QUuid &id : all)
                    if (std::any_of(part.begin(), part.end(), [&](const HistoryEntry &e) { return e.id == id; }))
                        expected.append(id);
                const HistoryMatches recent = await(store.findRecent(needle, limit, oldestFirst));
                EXPECT_EQ(recent.total, newestFirst.size());
                EXPECT_EQ(recent.complete, limit >= newestFirst.size());
                if (!recent.complete) {
                    // The edge is the date of the outermost entry read. With a limit of 5 and the
                    // dates 0, 0, 60, 60 and so on up to 300 s, the newest five end at 180 s and
                    // the oldest five at 120 s. In both cases the limit cuts a pair in two, and
                    // the other half may be found as well.
                    EXPECT_EQ(recent.edgeMsecs, (oldestFirst ? part.first() : part.last()).date.toMSecsSinceEpoch());
                    // Beyond the limit, entries of the edge's date may be found too; never others.
                    const QList<QUuid> found = ids(recent.keys);
                    for (const QUuid &id : expected)
                        EXPECT_TRUE(found.contains(id));
                    for (const HistoryKey &key : recent.keys)
                        EXPECT_TRUE(expected.contains(key.id) || (all.contains(key.id) && key.msecs == recent.edgeMsecs));
                    // The strict comparison lets entries of the same date stand in either order.
                    EXPECT_TRUE(std::is_sorted(recent.keys.begin(), recent.keys.end(),
                                               [](const HistoryKey &a, const HistoryKey &b) { return a.msecs > b.msecs; }));
                } else {
                    // Once everything has been searched, the result must equal the full search in
                    // order as well as in content.
                    EXPECT_EQ(ids(recent.keys), all);
                }
            }
        }
    }
}

TEST_F(SqliteHistoryStoreTest, AFileFromBeforeTheSearchIndexIsIndexedInPlaceAndStaysAsOlderBuildsKnowIt)
{
    // The file as earlier versions wrote it: the table and its date index only.
    rawSql(R"(PRAGMA journal_mode = WAL;
CREATE TABLE HistoryRecord (id TEXT PRIMARY KEY NOT NULL, date INTEGER NOT NULL, text TEXT NOT NULL,
    language TEXT NOT NULL, modelKindRaw TEXT NOT NULL, durationSeconds REAL, targetAppName TEXT,
    targetBundleID TEXT, latencyRaw TEXT NOT NULL, polished INTEGER NOT NULL, wordCount INTEGER NOT NULL,
    audioFileName TEXT);
CREATE INDEX HistoryRecord_date ON HistoryRecord(date);
PRAGMA user_version = 1;
INSERT INTO HistoryRecord VALUES ('00000000-0000-0000-0000-000000000001', 1000, 'Draft the budget', 'en-US',
    'english', 2.5, 'Mail', NULL, 'balanced', 0, 3, NULL);
INSERT INTO HistoryRecord VALUES ('00000000-0000-0000-0000-000000000002', 2000, 'Call the plumber', 'en-US',
    'english', 1.5, NULL, NULL, 'balanced', 0, 3, NULL);)");
    {
        // Opening the old file is all it takes: both rows, written without any index, are found by
        // text at once.
        SqliteHistoryStore store(path());
        EXPECT_EQ(await(store.find(u""_s)).keys.size(), 2);
        EXPECT_EQ(await(store.find(u"budget"_s)).keys.size(), 1);
        await(store.add(makeEntry(u"A new budget"_s, now)));
    }
    // An older build writes through the same triggers; one that somehow
    // did not leaves rows the index lacks, found once the index is rebuilt.
    rawSql(R"(INSERT INTO HistoryRecord VALUES ('00000000-0000-0000-0000-000000000003', 3000, 'Older budget',
    'en-US', 'english', 1, NULL, NULL, 'balanced', 0, 2, NULL);
DROP TRIGGER HistorySearch_insert;
INSERT INTO HistoryRecord VALUES ('00000000-0000-0000-0000-000000000004', 4000, 'Unindexed budget',
    'en-US', 'english', 1, NULL, NULL, 'balanced', 0, 2, NULL);)");
    SqliteHistoryStore store(path());
    // The four are the old draft, the entry added through the store, the row inserted by plain SQL
    // and the one inserted after its trigger was dropped. Opening must therefore notice that the
    // index falls short of the table. The plumber entry makes the total five.
    EXPECT_EQ(await(store.find(u"budget"_s)).keys.size(), 4);
    EXPECT_EQ(await(store.find(u""_s)).total, 5);
    const HistoryMatches plumber = await(store.find(u"plumber"_s));
    ASSERT_EQ(plumber.keys.size(), 1);
    // A search returns keys only; their refs are what fetch turns into whole entries.
    EXPECT_EQ(texts(await(store.fetch({plumber.keys[0].ref}))), QStringList{u"Call the plumber"_s});
    // The table has the columns and the version earlier builds read.
    sqlite3 *db = nullptr;
    sqlite3_open(path().toUtf8().constData(), &db);
    sqlite3_stmt *s = nullptr;
    // Twelve is the number of columns in the CREATE TABLE above, and version 1 is what that file
    // declared. Adding a column or raising the version would break reading by earlier builds.
    sqlite3_prepare_v2(db, "SELECT (SELECT COUNT(*) FROM pragma_table_info('HistoryRecord')), user_version "
                           "FROM pragma_user_version", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 12);
    EXPECT_EQ(sqlite3_column_int(s, 1), 1);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

TEST_F(SqliteHistoryStoreTest, StoredValuesAreReadLeniently)
{
    {
        SqliteHistoryStore store(path());
        HistoryEntry nan = makeEntry(u"not a number"_s, now);
        // SQLite stores a bound NaN as NULL, so reading has to turn that NULL back into NaN.
        nan.durationSeconds = std::nan("");
        await(store.add(nan));
    }
    // The model kind and the latency are names the application does not know, the word count is
    // false and the id is in capitals. The date 0 makes this the oldest row, so it comes second in
    // the list.
    rawSql("INSERT INTO HistoryRecord VALUES ('6F0E4C56-5A9B-4B7E-9E1B-2B8E6E8F0A11', 0, 'three little words', 'de',"
           " 'klingon', 1.5, NULL, NULL, 'warp', 1, 99, NULL)");
    SqliteHistoryStore store(path());
    const auto entries = await(store.all());
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(std::isnan(entries[0].durationSeconds)) << "NaN survives the round trip";
    const HistoryEntry &odd = entries[1];
    // Unknown names fall back to a default; the row itself is kept.
    EXPECT_EQ(odd.modelKind, ModelKind::english);
    EXPECT_EQ(odd.latency, LatencyPreset::balanced);
    EXPECT_EQ(odd.wordCount, 3) << "counted from the text, not the stored 99";
    EXPECT_EQ(odd.id, QUuid::fromString(u"6f0e4c56-5a9b-4b7e-9e1b-2b8e6e8f0a11"_s));
}

TEST_F(SqliteHistoryStoreTest, TheSummaryCountedByTheDatabaseMatchesTheEntriesItStandsFor)
{
    SqliteHistoryStore store(path());
    // An empty store gives the default summary, not a failure.
    EXPECT_EQ(await(store.summary(2)), HistorySummary{});
    const struct {
        QString text;
        double seconds;
    } stored[] = {
        {u"two words"_s, 1.5},
        {u"  spaced   out\nover lines\n"_s, std::nan("")},
        {u"tab\tjoined stays one"_s, -4},
        {u"caf\u00e9 na\u00efve \u65e5\u672c"_s, std::numeric_limits<double>::infinity()},
        {u""_s, 0},
    };
    int i = 0;
    for (const auto &entry : stored) {
        HistoryEntry e = makeEntry(entry.text, now.addSecs(i++));
        e.durationSeconds = entry.seconds;
        await(store.add(e));
    }
    const QList<HistoryEntry> all = await(store.all());
    const HistorySummary summary = await(store.summary(2));
    HistorySummary expected = HistorySummary::of(all, 2);
    // The counts follow the order of the texts, with the empty one adding nothing. Blanks and
    // newlines separate words, but a tab does not: "tab\tjoined stays one" counts as 3. The sum is
    // written out so that a mistake shared by both ways of counting would still show.
    EXPECT_EQ(summary.words, 2 + 4 + 3 + 3);
    EXPECT_EQ(summary.sessions, expected.sessions);
    // NaN is unequal even to itself, so this passes only if the total stays clear of the stored
    // NaN.
    EXPECT_EQ(summary.totalSeconds, expected.totalSeconds);
    EXPECT_EQ(texts(summary.newest), texts(expected.newest));
    EXPECT_TRUE(await(store.summary(0)).newest.isEmpty());
}

TEST_F(SqliteHistoryStoreTest, DeleteRemovesTheEntryAndThenItsRecording)
{
    SqliteHistoryStore store(path());
    const HistoryEntry kept = makeEntry(u"kept"_s, now, rec(u"kept"_s));
    const HistoryEntry gone = makeEntry(u"gone"_s, now, rec(u"gone"_s));
    const HistoryEntry fileless = makeEntry(u"file already gone"_s, now, rec(u"missing"_s));
    touch(recording(rec(u"kept"_s)));
    touch(recording(rec(u"gone"_s)));
    for (const auto &e : {kept, gone, fileless})
        await(store.add(e));
    // Three deletions: one with its recording on disk, one whose recording is already missing, and
    // one for an id that was never stored. The last two must pass without disturbing anything
    // else.
    await(store.deleteEntry(gone.id));
    await(store.deleteEntry(fileless.id));
    await(store.deleteEntry(QUuid::createUuid()));
    EXPECT_EQ(texts(await(store.all())), QStringList{u"kept"_s});
    EXPECT_FALSE(QFile::exists(recording(rec(u"gone"_s))));
    EXPECT_TRUE(QFile::exists(recording(rec(u"kept"_s))));
}

TEST_F(SqliteHistoryStoreTest, RecordingNamesNeverLeaveTheRecordingsFolder)
{
    const QString outside = dir.filePath(u"precious.txt"_s);
    touch(outside);
    QDir().mkpath(*DebugAudioStore::directory() + u"/sub"_s);
    touch(recording(u"sub/inner.caf"_s));
    SqliteHistoryStore store(path());
    touch(recording(u"plain.caf"_s));
    // The names climb out of the folder, give an absolute path, reach into a subfolder, name a
    // folder, or come close to a valid name. QUuid also parses the form in braces, so being
    // readable as a UUID is not enough. Cutting four characters removes ".caf" to make room for
    // the closing brace.
    const QString names[] = {u"../../precious.txt"_s, outside, u"sub/inner.caf"_s, u".."_s, u"sub"_s, u"plain.caf"_s,
                             u"{"_s + rec(u"braced"_s).chopped(4) + u"}.caf"_s, rec(u"x"_s) + u".caf"_s};
    for (const QString &name : names) {
        const HistoryEntry e = makeEntry(name, now, name);
        await(store.add(e));
        await(store.deleteEntry(e.id));
    }
    // A refused file name must not stop the entry itself from being deleted.
    EXPECT_TRUE(await(store.all()).isEmpty());
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(recording(u"sub/inner.caf"_s)));
    EXPECT_TRUE(QFile::exists(recording(u"plain.caf"_s))) << "only <UUID>.caf names are recordings";
}

TEST_F(SqliteHistoryStoreTest, PurgeKeepsWhatIsWithinTheRetention)
{
    SqliteHistoryStore store(path());
    // The two entries lie a day on either side of the 30-day limit, so a clock change of one hour
    // cannot move either across it.
    await(store.add(makeEntry(u"recent"_s, now.addDays(-29))));
    await(store.add(makeEntry(u"old"_s, now.addDays(-31), rec(u"old"_s))));
    touch(recording(rec(u"old"_s)));
    // These calls come before the real purge: a cutoff computed from 0 or -5 days would lie at or
    // after now and wipe out both entries.
    await(store.purge(0));
    await(store.purge(-5));
    EXPECT_EQ(await(store.all()).size(), 2) << "a retention below one day keeps everything";
    await(store.purge(30));
    EXPECT_EQ(texts(await(store.all())), QStringList{u"recent"_s});
    EXPECT_FALSE(QFile::exists(recording(rec(u"old"_s))));
}

TEST_F(SqliteHistoryStoreTest, RetentionCutoffIsTheSameWallClockTimeAcrossDaylightSaving)
{
    const QByteArray savedTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // tzset makes the C library read the changed variable. The zone applies to the whole process,
    // which is why the end of the test puts the earlier value back.
    tzset();
    const struct {
        const char *now;
        int days;
        const char *cutoff;
        qint64 hoursApart;
    } cases[] = {
        {"2026-04-10T12:00:00", 30, "2026-03-11T12:00:00", 30 * 24 - 1}, // spring forward in between
        {"2026-11-15T08:30:00", 30, "2026-10-16T08:30:00", 30 * 24 + 1}, // fall back in between
        {"2026-07-20T23:59:59", 7, "2026-07-13T23:59:59", 7 * 24},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.now);
        // Without an offset in the text, the time is read as local time, here that of Berlin.
        const QDateTime now = QDateTime::fromString(QString::fromLatin1(c.now), Qt::ISODate);
        const QDateTime cutoff = SqliteHistoryStore::retentionCutoff(now, c.days);
        EXPECT_EQ(cutoff.toString(Qt::ISODate), QString::fromLatin1(c.cutoff));
        EXPECT_EQ(cutoff.secsTo(now), c.hoursApart * 3600);
    }
    qputenv("TZ", savedTz);
    tzset();
}

TEST_F(SqliteHistoryStoreTest, ClearAllSparesOnlyTheRecordingInProgress)
{
    SqliteHistoryStore store(path());
    await(store.add(makeEntry(u"one"_s, now, rec(u"one"_s))));
    touch(recording(rec(u"one"_s)));
    // No entry names this file, so it goes only if clearing works through the folder and not just
    // through the entries.
    touch(recording(rec(u"orphan"_s)));
    touch(recording(rec(u"live"_s)));
    // From here until endRecording the file counts as being written, and both clearAll and
    // deleteFile must leave it alone.
    DebugAudioStore::beginRecording(rec(u"live"_s));
    await(store.clearAll());
    EXPECT_TRUE(await(store.all()).isEmpty());
    EXPECT_FALSE(QFile::exists(recording(rec(u"one"_s))));
    EXPECT_FALSE(QFile::exists(recording(rec(u"orphan"_s))));
    EXPECT_TRUE(QFile::exists(recording(rec(u"live"_s))));
    DebugAudioStore::deleteFile(rec(u"live"_s));
    EXPECT_TRUE(QFile::exists(recording(rec(u"live"_s)))) << "not while it is being written";
    // This has to come before the second clearAll: a recording still in progress would keep its
    // file, and with it the folder.
    DebugAudioStore::endRecording(rec(u"live"_s));

    await(store.clearAll());
    EXPECT_FALSE(QDir(AppPaths::appDataFolder() + u"/Recordings"_s).exists()) << "the folder goes too";
    // Asking for the directory is itself the next use, and creates the folder again.
    EXPECT_TRUE(QDir(*DebugAudioStore::directory()).exists()) << "and comes back on the next use";
}

TEST_F(SqliteHistoryStoreTest, AFailedWriteChangesNothingAndBlocksNothing)
{
    { SqliteHistoryStore create(path()); }
    // The database itself refuses some writes, as a full disk would.
    rawSql("CREATE TRIGGER refuse BEFORE INSERT ON HistoryRecord WHEN NEW.text = 'refused' "
           "BEGIN SELECT RAISE(ABORT, 'refused by test'); END;"
           "CREATE TRIGGER refuseDelete BEFORE DELETE ON HistoryRecord WHEN OLD.text = 'undeletable' "
           "BEGIN SELECT RAISE(ABORT, 'refused by test'); END;");
    SqliteHistoryStore store(path());
    const HistoryEntry refused = makeEntry(u"refused"_s, now);
    // No handler is set yet, so this failure has nobody to tell. It must still not keep the same
    // id from being saved later.
    await(store.add(refused));
    HistoryEntry retry = makeEntry(u"accepted"_s, now);
    retry.id = refused.id;
    await(store.add(retry));
    // Saving the same entry twice must leave one row.
    await(store.add(retry));
    EXPECT_EQ(texts(await(store.all())), QStringList{u"accepted"_s}) << "one entry for the id, no leftovers";
    QStringList told;
    store.setProblemHandler([&](const QString &problem) { told.append(problem); });
    await(store.add(refused));
    // One message for two refused saves: the failure from before the handler was set is not handed
    // over later, unlike a problem met at opening.
    ASSERT_EQ(told.size(), 1) << "a failed save is told to the user";
    EXPECT_TRUE(told[0].contains(u"refused by test"_s)) << qPrintable(told[0]);

    await(store.add(makeEntry(u"undeletable"_s, now.addSecs(-1), rec(u"u"_s))));
    touch(recording(rec(u"u"_s)));
    // One row refuses to be deleted. The accepted entry must come back along with it, and
    // recordings may be removed only once the deletion of the entries has succeeded.
    await(store.clearAll());
    EXPECT_EQ(await(store.all()).size(), 2) << "rolled back as a whole";
    EXPECT_TRUE(QFile::exists(recording(rec(u"u"_s)))) << "recordings stay with entries that stay";
}

TEST_F(SqliteHistoryStoreTest, AnUnreadableFileIsKeptAsideAndAFreshStoreTakesItsPlace)
{
    QFile garbage(path());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // Two pages' worth of the letter x: the file lacks the header that SQLite looks for, so it is
    // not a database at all.
    const QByteArray junk(8192, 'x');
    garbage.write(junk);
    garbage.close();

    SqliteHistoryStore store(path());
    EXPECT_TRUE(store.isPersistent());
    QStringList told;
    // The file was found unreadable while the store was being opened, before any handler existed,
    // so the message has to be held until there is one.
    store.setProblemHandler([&](const QString &problem) { told.append(problem); });
    await(store.add(makeEntry(u"after the damage"_s, now)));

    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 1);
    QFile kept(dir.filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), junk) << "the damaged file is kept byte for byte";
    ASSERT_EQ(told.size(), 1) << "the user hears of it once the handler is set";
    // The message names the file kept aside, so the user can find it.
    EXPECT_TRUE(told[0].contains(aside[0]));
    EXPECT_EQ(store.openProblem(), told[0]);
    EXPECT_EQ(texts(await(SqliteHistoryStore(path()).all())), QStringList{u"after the damage"_s})
        << "the new dictation went into the fresh file";
}

TEST_F(SqliteHistoryStoreTest, ADamagedPageIsFoundAtOpeningAndTheReadableEntriesAreSalvaged)
{
    // Texts too long for two to share a page: each table leaf holds one entry.
    QStringList stored;
    {
        SqliteHistoryStore create(path());
        for (int i = 0; i < 8; ++i) {
            // A row of 3000 characters fits within one page of 4096 bytes, but two do not.
            // Prepending keeps the list newest first, as the store returns it.
            stored.prepend(QString(3000, QChar(u'a' + i)));
            await(create.add(makeEntry(stored.first(), now.addSecs(i))));
        }
    }
    const QList<int> leaves = tableLeaves();
    ASSERT_EQ(leaves.size(), 8);
    // Leaves follow the order of insertion, so index 2 is the third entry stored, the one made of
    // the letter c.
    damagePage(leaves[2]);
    QFile damaged(path());
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    // Read after the damage and before the store opens, as the state that the file kept aside must
    // still have.
    const QByteArray damagedBytes = damaged.readAll();

    SqliteHistoryStore store(path());
    ASSERT_TRUE(store.openProblem());
    // The count of salvaged entries is matched with blanks around it, so that a 7 inside a longer
    // number, such as one in a file name, does not pass.
    EXPECT_TRUE(store.openProblem()->contains(u" 7 "_s)) << qPrintable(*store.openProblem());
    QStringList readable = stored;
    readable.removeAt(5); // the third stored, listed newest first
    EXPECT_EQ(texts(await(store.all())), readable);

    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 1);
    QFile kept(dir.filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damagedBytes) << "nothing was written into the damaged file";

    await(store.add(makeEntry(u"new"_s, now.addSecs(60))));
    SqliteHistoryStore reopened(path());
    EXPECT_FALSE(reopened.openProblem()) << "the fresh file is whole";
    // Seven salvaged entries and the new one. The second opening must find nothing wrong and put
    // no further file aside.
    EXPECT_EQ(await(reopened.all()).size(), 8);
    EXPECT_EQ(asideFiles().size(), 1);
}

TEST_F(SqliteHistoryStoreTest, ADamagedRootPageStillGivesEveryEntryOfTheWholeLeaves)
{
    QStringList stored;
    {
        SqliteHistoryStore create(path());
        for (int i = 0; i < 8; ++i) {
            // One entry spills onto overflow pages; the others fill a leaf each.
            stored.prepend(QString(i == 3 ? 10000 : 3000, QChar(u'a' + i)));
            HistoryEntry entry = makeEntry(stored.first(), now.addSecs(i), i == 5 ? std::optional(rec(u"kept"_s)) : std::nullopt);
            // One NaN and, in a single entry, a recording name make the rows differ in which
            // columns are NULL, so salvaging cannot assume one fixed layout.
            entry.durationSeconds = i == 6 ? std::numeric_limits<double>::quiet_NaN() : 1.5 * i;
            await(create.add(entry));
        }
        const HistoryEntry deleted = makeEntry(QString(3000, u'z'), now.addSecs(20));
        await(create.add(deleted));
        // A deleted row's bytes can stay behind in a page no longer in use. Salvaging must not
        // bring such an entry back.
        await(create.deleteEntry(deleted.id));
    }
    // The temporary store is gone at the end of this statement, so no connection is open when the
    // page is overwritten below.
    const QList<HistoryEntry> before = await(SqliteHistoryStore(path()).all());
    ASSERT_GE(tableLeaves().size(), 8);
    const int root = tableRoot();
    // Page 1 holds the file header and the schema, so the table's root lies beyond it; 0 would
    // mean the lookup failed.
    ASSERT_GT(root, 1);
    // The root holds the links to the leaves. Without it a normal read reaches no row, although
    // all the leaves are whole, so their entries have to be found some other way.
    damagePage(root);

    SqliteHistoryStore store(path());
    ASSERT_TRUE(store.openProblem());
    EXPECT_TRUE(store.openProblem()->contains(u" 8 "_s)) << qPrintable(*store.openProblem());
    const QList<HistoryEntry> salvaged = await(store.all());
    EXPECT_EQ(texts(salvaged), stored) << "every entry of the whole leaves, and not the deleted one";
    ASSERT_EQ(salvaged.size(), before.size());
    for (qsizetype i = 0; i < salvaged.size(); ++i) {
        EXPECT_EQ(salvaged[i].id, before[i].id);
        EXPECT_EQ(salvaged[i].date, before[i].date);
        EXPECT_EQ(salvaged[i].audioFileName, before[i].audioFileName);
        // NaN never equals NaN, so whether a duration is NaN is compared first and the value only
        // when it is a number.
        EXPECT_EQ(std::isnan(salvaged[i].durationSeconds), std::isnan(before[i].durationSeconds));
        if (!std::isnan(before[i].durationSeconds)) {
            EXPECT_EQ(salvaged[i].durationSeconds, before[i].durationSeconds);
        }
    }
}

TEST_F(SqliteHistoryStoreTest, TheNumberOfEntriesFoundFollowsEveryChangeOfTheFile)
{
    auto opened = HistoryDatabase::open(path());
    ASSERT_TRUE(opened.database);
    HistoryDatabase &db = *opened.database;
    const HistoryEntry old = makeEntry(u"old"_s, now.addDays(-40));
    ASSERT_TRUE(db.upsertAll({old, makeEntry(u"a"_s, now), makeEntry(u"b"_s, now)}));
    // Both searches give the count; each change below is followed by both.
    const auto totals = [&] {
        // The first search matches nothing and the second reads a single entry, yet both must
        // report the size of the whole store. A failed search counts as 0, which only the purge at
        // the end expects.
        return std::pair(db.find(u"zzz"_s).value_or(HistoryMatches{}).total,
                         db.findRecent(u""_s, 1, false).value_or(HistoryMatches{}).total);
    };
    using Totals = std::pair<qsizetype, qsizetype>;
    EXPECT_EQ(totals(), Totals(3, 3));
    const struct
    {
        const char *change;
        std::function<void()> make;
        qsizetype total;
    } changes[] = {
        {"added here", [&] { db.upsert(makeEntry(u"c"_s, now)); }, 4},
        {"replaced here", [&] { db.upsert(old); }, 4},
        {"added by another connection", [&] { HistoryDatabase::open(path()).database->upsert(makeEntry(u"d"_s, now)); }, 5},
        {"deleted by another program", [&] { rawSql("DELETE FROM HistoryRecord WHERE text = 'd'"); }, 4},
        {"deleted here", [&] { db.remove(old.id); }, 3},
        {"purged here", [&] { db.removeOlderThan(now.addSecs(1)); }, 0},
    };
    for (const auto &c : changes) {
        c.make();
        EXPECT_EQ(totals(), Totals(c.total, c.total)) << c.change;
    }
}

TEST_F(SqliteHistoryStoreTest, TwoWritersOnANewFileBothSucceed)
{
    // Whether the two threads collide depends on timing, so the race is run 30 times, each on a
    // file that does not exist yet.
    for (int round = 0; round < 30; ++round) {
        const QString file = dir.filePath(u"race-%1.store"_s.arg(round));
        bool saved[2] = {false, false};
        auto writer = [&](int n) {
            // Each thread opens a connection of its own and writes only its own element of saved,
            // so the test itself needs no lock.
            HistoryDatabase::OpenResult opened = HistoryDatabase::open(file);
            saved[n] = opened.database && opened.database->upsert(makeEntry(u"writer"_s, now));
        };
        std::thread first(writer, 0), second(writer, 1);
        first.join();
        second.join();
        // The check follows both joins because leaving the loop with a thread still joinable would
        // end the program.
        ASSERT_TRUE(saved[0] && saved[1]) << "round " << round;
    }
}

TEST_F(SqliteHistoryStoreTest, ADatabaseOfANewerVersionIsLeftUntouched)
{
    { SqliteHistoryStore create(path()); }
    // Version 2 is above the 1 that this code writes, so the file counts as one from a later
    // release. It is intact, and must be neither replaced nor put aside as an unreadable file
    // would be.
    rawSql("PRAGMA user_version = 2");
    SqliteHistoryStore store(path());
    // The store still works as an object but does not write to the file, and openProblem says why.
    EXPECT_FALSE(store.isPersistent());
    EXPECT_TRUE(store.openProblem());
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_TRUE(QDir(dir.path()).entryList({u"*.unreadable-*"_s}).isEmpty());
}

TEST_F(SqliteHistoryStoreTest, WithoutADataFolderHistoryLastsUntilQuit)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QString blocker = dir.filePath(u"not-a-folder"_s);
    touch(blocker);
    // The variable names a regular file, so no folder can be created beneath it. This makes the
    // data folder unavailable without touching any permissions.
    qputenv("XDG_DATA_HOME", blocker.toUtf8());
    {
        // Built without a path, the store looks for its default place under the data folder and
        // has to manage without one.
        SqliteHistoryStore store;
        EXPECT_FALSE(store.isPersistent());
        EXPECT_TRUE(store.openProblem());
        await(store.add(makeEntry(u"kept until quit"_s, now)));
        EXPECT_EQ(await(store.all()).size(), 1);
    }
    EXPECT_TRUE(await(SqliteHistoryStore().all()).isEmpty()) << "nothing remains after a restart";
    // The variable belongs to the whole process, and later tests would otherwise look for their
    // folders under the blocker.
    qputenv("XDG_DATA_HOME", saved);
}
