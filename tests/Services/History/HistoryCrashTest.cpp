// SPDX-License-Identifier: GPL-3.0-or-later
// Kills a process that writes history as fast as it can and checks that
// the database is readable and holds every entry the writer saw committed.
#include "HistoryFixtures.h"

#include "Services/History/HistoryDatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// This variable both switches the writer test on and carries the path of the database it must
// write to.
constexpr const char *kWriterVariable = "QUENVO_HISTORY_CRASH_WRITER";

} // namespace

// The writer half: runs only inside the child process started below.
TEST(HistoryCrashWriter, WritesUntilKilled)
{
    const QString path = qEnvironmentVariable(kWriterVariable);
    // In an ordinary run of the test program the variable is unset, and without this skip the
    // endless loop below would hang the run.
    if (path.isEmpty())
        GTEST_SKIP() << "runs as the child of HistoryCrashTest";
    auto opened = HistoryDatabase::open(path);
    ASSERT_TRUE(opened.database);
    const QString text = u"a dictation long enough to span more than one page of the file "_s.repeated(20);
    // The loop has no end of its own: it stops when the parent kills the process or when a write
    // fails.
    for (int i = 0;; ++i) {
        const HistoryEntry entry = makeEntry(text + QString::number(i), QDateTime::currentDateTime());
        ASSERT_TRUE(opened.database->upsert(entry));
        // The id is printed only after upsert has returned true, so each id the parent reads
        // stands for a finished write. The flush is needed because stdout is block-buffered when
        // it goes to a pipe, and ids held in the buffer would be lost with the process.
        std::printf("%s\n", entry.id.toString(QUuid::WithoutBraces).toUtf8().constData());
        std::fflush(stdout);
    }
}

TEST(HistoryCrashTest, KillingAWriterKeepsEveryCommittedEntry)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"History.store"_s);
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kWriterVariable), path);
    writer.setProcessEnvironment(env);
    // The child is this same test program, filtered down to the writer test.
    writer.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=HistoryCrashWriter.*"_s});
    ASSERT_TRUE(writer.waitForStarted());

    QSet<QUuid> committed;
    QByteArray pending;
    // The wait ends at 400 ids or after ten seconds without output, so a child that stalls or dies
    // fails the count check instead of hanging the test.
    while (committed.size() < 400 && writer.waitForReadyRead(10000)) {
        pending += writer.readAllStandardOutput();
        qsizetype end = 0;
        // A read can stop in the middle of a line, so the unfinished rest stays in pending for the
        // next round. Lines printed by the test framework do not parse as a UUID and are skipped.
        while ((end = pending.indexOf('\n')) >= 0) {
            const QUuid id = QUuid::fromString(QString::fromLatin1(pending.left(end)));
            if (!id.isNull())
                committed.insert(id);
            pending.remove(0, end + 1);
        }
    }
    writer.kill(); // SIGKILL, in the middle of the next write
    writer.waitForFinished();
    ASSERT_GE(committed.size(), 400);

    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    sqlite3_stmt *check = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(raw);

    auto reopened = HistoryDatabase::open(path);
    ASSERT_TRUE(reopened.database) << reopened.error.toStdString();
    const auto entries = reopened.database->all();
    ASSERT_TRUE(entries);
    QSet<QUuid> stored;
    for (const auto &e : *entries)
        stored.insert(e.id);
    // Given a set, contains checks that all of its ids are present, so one lost entry fails the
    // test.
    EXPECT_TRUE(stored.contains(committed));
    EXPECT_LE(stored.size(), committed.size() + 1) << "at most the one the writer had not reported yet";
}
