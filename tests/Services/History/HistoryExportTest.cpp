// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryFixtures.h"

#include "Services/History/HistoryExport.h"
#include "Services/History/SqliteHistoryStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The trailing Z makes the parsed time UTC, so the fixture's moments do not depend on the
// machine's time zone.
QDateTime utc(const char *iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate); }

/// Three entries out of date order, covering the summary line's parts and
/// the characters each format must carry through.
QList<HistoryEntry> fixture()
{
    HistoryEntry notes = makeEntry(u"Meet Anna at the café / bring the report."_s, utc("2025-03-01T14:05:09Z"));
    notes.id = QUuid::fromString(u"0b7f7e9e-3c2a-4d8e-9a51-5f3c2d1e0a01"_s);
    notes.durationSeconds = 4.0;
    notes.text += u" One two three four five six seven eight"_s;
    // The text has grown by eight words since makeEntry, so the entry goes through make once more
    // to bring what is derived from the text up to date.
    notes = HistoryEntry::make(notes);

    // The newline, quotes and tab need escaping in JSON. The time is 02:30 in Berlin on the night
    // the clocks go back, an hour that occurs twice, and 20:30 on the day before in New York.
    HistoryEntry unknown = makeEntry(u"Zeile eins\nZeile \"zwei\"\tmit Tab"_s, utc("2025-10-26T00:30:00Z"));
    unknown.id = QUuid::fromString(u"4c2d6a10-8f3b-4e7a-b6c9-0d1e2f3a4b5c"_s);
    unknown.language = u"xx"_s;
    unknown.modelKind = ModelKind::multilingual;
    unknown.latency = LatencyPreset::turbo;
    unknown.durationSeconds = 0.0;
    unknown.polished = false;
    // An empty name is not the same as a missing one, which reset() gives for the bundle ID below.
    unknown.targetAppName = u""_s;
    unknown.targetBundleID.reset();
    unknown.audioFileName = u"never-exported.caf"_s;

    // The leading # and the underscores mean something in Markdown. The date falls on 1 January
    // 2025 in Berlin but still on 31 December 2024 in New York.
    HistoryEntry one = makeEntry(u"# Heading_ish"_s, utc("2024-12-31T23:59:59Z"));
    one.id = QUuid::fromString(u"f0e1d2c3-b4a5-4697-8877-665544332211"_s);
    one.durationSeconds = 12.345;
    one.polished = false;
    one.targetAppName = u"My_Editor"_s;
    one.targetBundleID.reset();
    return {notes, unknown, one};
}

QString goldenPath(const QString &name)
{
    // The folder is a macro set when the tests are built, so the golden files are found whatever
    // the working directory is.
    return QStringLiteral(QUENVO_HISTORY_GOLDEN_DIR) + u'/' + name;
}

/// Compares with the golden file; QUENVO_UPDATE_GOLDEN=1 rewrites it instead.
void expectGolden(const QString &actual, const QString &name)
{
    QFile file(goldenPath(name));
    // Only the variable's presence counts, so even the value 0 rewrites the files. Nothing is
    // compared in such a run, and passing it says nothing about the output.
    if (qEnvironmentVariableIsSet("QUENVO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(actual.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    // Both sides are compared as UTF-8 bytes, line ends included.
    EXPECT_EQ(actual.toStdString(), file.readAll().toStdString()) << name.toStdString();
}

} // namespace

TEST(HistoryExportTest, FormatsMatchTheGoldenFiles)
{
    // Fixed locale and zone, whatever the machine's settings.
    const struct {
        const char *locale, *zone, *suffix;
    } settings[] = {{"en_US", "Europe/Berlin", "en_US-Berlin"}, {"de_DE", "America/New_York", "de_DE-NewYork"}};
    for (const auto &s : settings) {
        const HistoryExport exporter(QLocale(QString::fromLatin1(s.locale)), QTimeZone(s.zone));
        const QString suffix = QString::fromLatin1(s.suffix);
        expectGolden(exporter.plainText(fixture()), u"history-"_s + suffix + u".txt"_s);
        expectGolden(exporter.markdown(fixture()), u"history-"_s + suffix + u".md"_s);
    }
    // The JSON is made without a locale or a zone, so one golden file serves both settings.
    expectGolden(*HistoryExport::json(fixture()), u"history.json"_s);
}

TEST(HistoryExportTest, SummaryLineParts)
{
    HistoryEntry e = makeEntry(u"word"_s, utc("2025-01-01T00:00:00Z"));
    e.durationSeconds = 4.0;
    // The word count has no singular form, so one word reads "1 words". The parts for polishing
    // and for the target application vanish with their separators when they do not apply, as the
    // second line shows, where 0.04 s also rounds to 0.0s.
    EXPECT_EQ(HistoryExport::meta(e), u"English (US) · EN · 4.0s · 1 words · polished · → Notes"_s);
    e.polished = false;
    e.targetAppName.reset();
    e.durationSeconds = 0.04;
    EXPECT_EQ(HistoryExport::meta(e), u"English (US) · EN · 0.0s · 1 words"_s);
}

TEST(HistoryExportTest, EmptyListsAndSingleEntries)
{
    const HistoryExport exporter(QLocale(u"en_US"_s), QTimeZone("UTC"));
    EXPECT_EQ(exporter.plainText({}), QString());
    EXPECT_EQ(exporter.markdown({}), u"# Quenvo History\n"_s);
    EXPECT_EQ(HistoryExport::json({}), u"[]"_s);

    const QString single = exporter.plainText({makeEntry(u"only"_s, utc("2025-01-01T00:00:00Z"))});
    // A lone entry must bring neither a blank line, as would stand between entries, nor a newline
    // at the end.
    EXPECT_FALSE(single.contains(u"\n\n"_s));
    EXPECT_FALSE(single.endsWith(u'\n'));
}

TEST(HistoryExportTest, NonFiniteDurationsAreWrittenAsZeroAndCostNoEntry)
{
    // The golden fixture's second entry lasted 0 s: a NaN or an infinity in
    // its place must give the same three texts, every entry included.
    const HistoryExport exporter(QLocale(u"en_US"_s), QTimeZone("Europe/Berlin"));
    const QTemporaryDir dir;
    // The JSON goes through the store's exportEntries here, so that the whole path a user's export
    // takes is covered. JSON has no way to write NaN or infinity, which makes it the format most
    // easily spoiled by such a value.
    SqliteHistoryStore store(dir.filePath(u"History.store"_s));
    constexpr double infinity = std::numeric_limits<double>::infinity();
    for (const double duration : {std::nan(""), infinity, -infinity}) {
        SCOPED_TRACE(duration);
        // A new fixture for each value keeps the other entries unchanged; index 1 is the entry
        // whose duration is 0.
        QList<HistoryEntry> entries = fixture();
        entries[1].durationSeconds = duration;
        expectGolden(exporter.plainText(entries), u"history-en_US-Berlin.txt"_s);
        expectGolden(exporter.markdown(entries), u"history-en_US-Berlin.md"_s);
        expectGolden(store.exportEntries(entries, HistoryExportFormat::json), u"history.json"_s);
    }
}
