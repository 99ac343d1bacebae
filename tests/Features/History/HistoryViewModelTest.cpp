// SPDX-License-Identifier: GPL-3.0-or-later
// The History page's view model over a small fixture: search, every sort
// and its ties, day groups, selection repair on load and delete; each over
// the in-memory store and over the real database (which searches in its
// own index and must find exactly the same).
#include "HistoryFixture.h"

#include "Support/CoroTest.h"
#include "Core/Mocks/MockHistoryStore.h"
#include "Features/History/HistoryCatalog.h"
#include "Features/History/HistoryViewModel.h"
#include "Services/History/HistoryDatabase.h"
#include "Services/History/SqliteHistoryStore.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>

using namespace HistoryFixture;

namespace {

/// GetParam(): over the database on disk (true) or in memory (false).
class HistoryViewModelTest : public ::testing::TestWithParam<bool>
{
protected:
    // The members already exist here, so the model was made over an empty store, and filling the
    // store does not tell it. Each test loads when it wants the entries. The locale fixes the
    // expected English texts and number formats.
    HistoryViewModelTest()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        fill(HistoryFixture::entries());
    }
    ~HistoryViewModelTest() override { QLocale::setDefault(QLocale::c()); }

    // Called while the members are being set up, so it can use `dir` just because that is declared
    // before `store`. The test parameter is already known by then.
    std::shared_ptr<HistoryStoreProtocol> makeStore()
    {
        if (GetParam())
            return std::make_shared<SqliteHistoryStore>(dir.filePath(u"History.store"_s));
        return std::make_shared<MockHistoryStore>();
    }
    /// Stores exactly `entries`, in the store's order: of two entries with
    /// the same date, the one stored later comes first, so the last is added first.
    void fill(const QList<HistoryEntry> &entries)
    {
        CoroTest::run(store->clearAll());
        for (auto e = entries.crbegin(); e != entries.crend(); ++e)
            CoroTest::run(store->add(*e));
    }
    /// Waits for the searches and sorts asked for so far.
    static void settle(const HistoryViewModel &model)
    {
        // Searches and sorts finish after the call that asked for them; reading the model earlier
        // could give the list from before.
        EXPECT_TRUE(QTest::qWaitFor([&] { return model.isSettled(); }, 5000));
    }
    void settle() const { settle(model); }
    void load() { CoroTest::run(model.load()); }
    // Goes through the model, which then repairs its selection; deleting in the store directly
    // leaves the model unaware until it loads again.
    void remove(int n) { CoroTest::run(model.deleteEntry(id(n))); }
    QStringList shown() const { return shownBy(model); }
    // Reads the entries back through the model's own coroutine, while rowsOf reads the list model.
    // The two can differ in order, since the list model runs day by day.
    static QStringList shownBy(const HistoryViewModel &model)
    {
        settle(model);
        return names(CoroTest::run(model.visibleEntries()));
    }
    /// The list model's rows, read through its roles.
    QStringList rows() const { return rowsOf(model); }
    static QStringList rowsOf(const HistoryViewModel &model)
    {
        settle(model);
        QStringList out;
        const auto *list = model.visibleModel();
        for (int row = 0; row < list->rowCount(); ++row)
            out << u"e"_s
                       + QString::number(list->data(list->index(row), HistoryEntryListModel::EntryIdRole)
                                             .toString()
                                             .right(2)
                                             .toInt());
        return out;
    }
    QString selected() const
    {
        // A bare entry with just the id is enough for names() to turn the selection into “e1”.
        return model.selection() ? names({HistoryEntry{.id = *model.selection()}}).first() : u"none"_s;
    }

    // Order matters: the store opens its file in `dir`, the model uses the store, and the testers
    // watch the model's lists, so they are built in this order and destroyed in reverse.
    QTemporaryDir dir;
    std::shared_ptr<HistoryStoreProtocol> store = makeStore();
    HistoryViewModel model{store};
    // In Fatal mode a wrong row signal or index aborts the run at the change that caused it, in
    // whichever test it happens.
    QAbstractItemModelTester entryTester{model.visibleModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester groupTester{model.dayGroupModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Stores, HistoryViewModelTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Database" : "InMemory"; });

TEST_P(HistoryViewModelTest, StartsEmptyNewestFirstAndLoadsNothingByItself)
{
    // The store already holds eight entries; the count stays 0 because nothing has been loaded.
    EXPECT_EQ(model.entryCount(), 0);
    EXPECT_EQ(model.sortField(), HistorySortField::date);
    EXPECT_TRUE(model.sortDescending());
    EXPECT_FALSE(model.selection());
    EXPECT_EQ(model.emptyTitle(), u"No dictations yet"_s);
    EXPECT_FALSE(model.canExport());
    EXPECT_FALSE(model.canClearAll());
}

TEST_P(HistoryViewModelTest, SearchMatchesTextAppAndLanguageIgnoringCaseButNotAccents)
{
    load();
    // Results come newest first, the order the model starts with. A query of white space alone
    // filters nothing.
    const struct
    {
        QString query;
        QStringList expected;
    } cases[] = {
        {u" \n\t "_s, {u"e1"_s, u"e2"_s, u"e3"_s, u"e4"_s, u"e5"_s, u"e6"_s, u"e7"_s, u"e8"_s}},
        {u"draft"_s, {u"e1"_s, u"e5"_s}},
        {u"  DRAFT \n"_s, {u"e1"_s, u"e5"_s}},           // trimmed, any case
        {u"the draft"_s, {u"e1"_s}},                     // inner spaces count
        {u"NOTES"_s, {u"e2"_s, u"e7"_s}},                // application names
        {u"café"_s, {u"e3"_s}},
        {u"CAFÉ"_s, {u"e3"_s}},
        {u"cafe"_s, {}},                                 // accents are significant
        {u"german"_s, {u"e4"_s}},                        // language display name
        {u"en-US"_s, {}},                                // a known code is found by its name only
        {u"xx-yy"_s, {u"e6"_s}},                         // an unknown code by itself
        {u"zebra"_s, {}},
    };
    // One model runs through all cases, so each search also has to recover from the one before:
    // “german” follows “cafe”, which finds nothing.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        model.setSearchQuery(c.query);
        settle();
        EXPECT_EQ(shown(), c.expected);
        EXPECT_EQ(rows(), c.expected);
        EXPECT_EQ(model.canExport(), !c.expected.isEmpty());
        EXPECT_TRUE(model.canClearAll());
    }
}

TEST_P(HistoryViewModelTest, TypingOnAndErasingFindWhatAFreshSearchFinds)
{
    load();
    // The list narrows, goes to nothing with “draft x”, widens again and jumps to an unrelated
    // word. SORT is a step marker, not a query.
    const QStringList typed{u"d"_s, u"dr"_s, u"dra"_s, u"draft"_s, u"draft x"_s, u"draft"_s, u"r"_s,
                            u"ra"_s, u"SORT"_s, u"n"_s, u"no"_s, u"not"_s, u"notes"_s, u""_s};
    for (const QString &query : typed) {
        SCOPED_TRACE(query.toStdString());
        if (query == u"SORT"_s) { // another order in the middle of typing
            model.setSortField(HistorySortField::app);
            settle();
            model.setSortDescending(false);
            settle();
            continue;
        }
        model.setSearchQuery(query);
        settle();
        // Has done no earlier search, so anything the long-lived model carried over from one query
        // to the next shows as a difference. It takes over the sort, which changes at the SORT
        // step.
        HistoryViewModel fresh{store};
        CoroTest::run(fresh.load());
        fresh.setSortField(model.sortField());
        fresh.setSortDescending(model.sortDescending());
        fresh.setSearchQuery(query);
        EXPECT_EQ(shown(), shownBy(fresh));
        EXPECT_EQ(rows(), HistoryViewModelTest::rowsOf(fresh));
    }
}

TEST_P(HistoryViewModelTest, EverySortOrdersWithItsTieBreaksAndDescendingIsTheExactReverse)
{
    load();
    // Worked through for duration: e4 counts as 0, e7 has 2.5, then e8, e3 and e1 share 4.0 and
    // stand oldest first, e5 and e2 share 12.0, and e6 has 30. Descending turns the whole list
    // round, ties included.
    const struct
    {
        HistorySortField field;
        bool descending;
        QStringList expected;
    } cases[] = {
        {HistorySortField::date, true, {u"e1"_s, u"e2"_s, u"e3"_s, u"e4"_s, u"e5"_s, u"e6"_s, u"e7"_s, u"e8"_s}},
        {HistorySortField::date, false, {u"e8"_s, u"e7"_s, u"e6"_s, u"e5"_s, u"e4"_s, u"e3"_s, u"e2"_s, u"e1"_s}},
        // No name ("" or absent) first, then A to Z ignoring case; oldest first within a name.
        {HistorySortField::app, false, {u"e6"_s, u"e3"_s, u"e8"_s, u"e5"_s, u"e1"_s, u"e7"_s, u"e2"_s, u"e4"_s}},
        {HistorySortField::app, true, {u"e4"_s, u"e2"_s, u"e7"_s, u"e1"_s, u"e5"_s, u"e8"_s, u"e3"_s, u"e6"_s}},
        // The duration that is not a number sorts as zero instead of scrambling the rest.
        {HistorySortField::duration, false, {u"e4"_s, u"e7"_s, u"e8"_s, u"e3"_s, u"e1"_s, u"e5"_s, u"e2"_s, u"e6"_s}},
        {HistorySortField::duration, true, {u"e6"_s, u"e2"_s, u"e5"_s, u"e1"_s, u"e3"_s, u"e8"_s, u"e7"_s, u"e4"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(rawValue(c.field).toStdString() + (c.descending ? " descending" : " ascending"));
        model.setSortField(c.field);
        settle();
        model.setSortDescending(c.descending);
        settle();
        EXPECT_EQ(shown(), c.expected);
    }
}

TEST_P(HistoryViewModelTest, EntriesThatTieOnKeyAndDateKeepTheStoreOrderBothWays)
{
    // Same moment and same length, and names that differ in case alone, so no sort field can tell
    // the two apart.
    HistoryEntry a = entry("01", "2025-03-03T15:00:00Z", u"first"_s, u"Mail"_s, "en-US", 4.0);
    HistoryEntry b = entry("02", "2025-03-03T15:00:00Z", u"second"_s, u"mail"_s, "en-US", 4.0);
    fill({a, b});
    load();
    // Taken from the store rather than written down: fill() adds b first and a last, so a leads. A
    // full tie is not turned round by the direction, unlike ties that the date settles.
    const QStringList storeOrder = names(CoroTest::run(store->all()));
    for (const HistorySortField field : allCases<HistorySortField>())
        for (const bool descending : {true, false}) {
            model.setSortField(field);
            model.setSortDescending(descending);
            EXPECT_EQ(shown(), storeOrder) << rawValue(field).toStdString() << descending;
        }
}

TEST_P(HistoryViewModelTest, DaysRunNewestFirstUnlessSortingByDateAscending)
{
    load();
    // Each day with its entries; the list model must draw exactly that, day by day.
    const auto days = [&] {
        settle();
        QStringList out, drawn;
        for (const HistoryDayGroup &group : model.groupedByDay()) {
            QStringList members;
            // Group rows are positions in the overall sorted order, so they index shown(). The
            // list model instead runs day by day: by application ascending, shown() starts e6, e3,
            // e8, while rows() starts e3, e1, e2.
            for (const qsizetype row : group.rows)
                members << shown().at(row);
            out << group.day.toString(u"d:"_s) + members.join(u',');
            drawn << members;
        }
        EXPECT_EQ(rows(), drawn);
        return out;
    };
    EXPECT_EQ(days(), (QStringList{u"3:e1,e2,e3"_s, u"2:e4,e5,e6"_s, u"1:e7,e8"_s}));
    // Ascending by date turns round both the days and the entries within them.
    model.setSortDescending(false);
    settle();
    EXPECT_EQ(days(), (QStringList{u"1:e8,e7"_s, u"2:e6,e5,e4"_s, u"3:e3,e2,e1"_s}));
    // Still ascending, but no longer by date: the days go back to newest first and the direction
    // orders entries within a day. On 2 March that is e6 without a name, e5 Mail, e4 Slack.
    model.setSortField(HistorySortField::app);
    settle();
    EXPECT_EQ(days(), (QStringList{u"3:e3,e1,e2"_s, u"2:e6,e5,e4"_s, u"1:e8,e7"_s}));
    model.setSortField(HistorySortField::duration);
    settle();
    // On 3 March e2 leads with 12.0; e1 and e3 share 4.0, so descending puts the newer e1 first.
    model.setSortDescending(true);
    settle();
    EXPECT_EQ(days(), (QStringList{u"3:e2,e1,e3"_s, u"2:e6,e5,e4"_s, u"1:e8,e7"_s}));
    model.setSearchQuery(u"zebra"_s);
    settle();
    EXPECT_TRUE(model.groupedByDay().isEmpty());
    EXPECT_EQ(model.dayGroupModel()->rowCount(), 0);
}

TEST_P(HistoryViewModelTest, DayGroupRowsCarryTheirStartHeaderAndCount)
{
    load();
    const auto *groups = model.dayGroupModel();
    ASSERT_EQ(groups->rowCount(), 3);
    const QModelIndex first = groups->index(0);
    EXPECT_EQ(groups->data(first, HistoryDayGroupListModel::DayKeyRole).toString(), u"2025-03-03"_s);
    EXPECT_EQ(groups->data(first, HistoryDayGroupListModel::DayRole).toDateTime(),
              QDateTime(QDate(2025, 3, 3), QTime(0, 0)));
    // The full date, since this day is neither today nor yesterday when the test runs.
    EXPECT_EQ(groups->data(first, HistoryDayGroupListModel::HeaderRole).toString(), u"Monday, March 3, 2025"_s);
    EXPECT_EQ(groups->data(first, HistoryDayGroupListModel::CountTextRole).toString(), u"3 items"_s);
    // The group is looked up by its day key, not by row, so the lookup holds when a search removes
    // other days.
    const auto day = [&](const QString &key) { return groups->day(key); };
    EXPECT_EQ(day(u"2025-03-01"_s).value(u"countText"_s), u"2 items"_s);
    EXPECT_EQ(day(u"2025-03-03"_s).value(u"first"_s), true);
    EXPECT_EQ(day(u"2025-03-01"_s).value(u"first"_s), false);
    QSignalSpy daysChanged(groups, &HistoryDayGroupListModel::daysChanged);
    model.setSearchQuery(u"plumber"_s);
    settle();
    EXPECT_EQ(day(u"2025-03-01"_s).value(u"countText"_s), u"1 item"_s);
    EXPECT_GE(daysChanged.count(), 1); // the headers on screen follow

    // Today is passed in, so these headers do not depend on the clock. The February case crosses
    // the end of a month.
    const QDate today(2025, 3, 3);
    EXPECT_EQ(HistoryDayGroup::header(today, today), u"Today"_s);
    EXPECT_EQ(HistoryDayGroup::header(QDate(2025, 3, 2), today), u"Yesterday"_s);
    EXPECT_EQ(HistoryDayGroup::header(QDate(2025, 2, 28), QDate(2025, 3, 1)), u"Yesterday"_s);
    EXPECT_EQ(HistoryDayGroup::header(QDate(2025, 3, 1), today), u"Saturday, March 1, 2025"_s);
}

TEST(HistoryDayGroupTest, TodayAndYesterdayFollowTheInterfaceLanguage)
{
    // Answers the page's texts in capitals, so a header that skips the lookup stays as it was.
    class ShoutingTranslator : public QTranslator
    {
    public:
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            // A null string means no translation, and Qt then falls back on the source text; texts
            // of other contexts stay as they are.
            return qstrcmp(context, "HistoryPage") == 0 ? QString::fromUtf8(source).toUpper() : QString();
        }
        // QTranslator calls itself empty while no translation file is loaded; this one answers
        // from code.
        bool isEmpty() const override { return false; }
    } translator;
    QCoreApplication::installTranslator(&translator);
    const QDate today(2025, 3, 3);
    // Taken while the translator is installed. It is removed before the checks, because it works
    // for the whole application and is a local object.
    const QString headers[] = {HistoryDayGroup::header(today, today), HistoryDayGroup::header(today.addDays(-1), today)};
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(headers[0], u"TODAY"_s);
    EXPECT_EQ(headers[1], u"YESTERDAY"_s);
}

TEST_P(HistoryViewModelTest, ToolbarTextsFollowTheVisibleAndLoadedCounts)
{
    load();
    EXPECT_EQ(model.countText(), u"8 dictations"_s);
    EXPECT_EQ(model.clearAllMessage(),
              u"This permanently deletes all 8 saved dictations from this computer. This can't be undone."_s);
    model.setSearchQuery(u"plumber"_s);
    settle();
    EXPECT_EQ(model.countText(), u"1 dictation"_s);
    EXPECT_EQ(model.countAccessibleName(), u"1 dictation shown"_s);
    EXPECT_EQ(model.clearAllMessage(),
              u"This permanently deletes all 8 saved dictations from this computer. This can't be undone."_s)
        << "counts every loaded dictation, not the shown ones";
    // The search drops the outer spaces, the message keeps them. With nothing found the count text
    // is empty rather than “0 dictations”.
    model.setSearchQuery(u"  zebra "_s);
    settle();
    EXPECT_EQ(model.countText(), u""_s);
    EXPECT_EQ(model.emptySymbol(), u"magnifyingglass"_s);
    EXPECT_EQ(model.emptyTitle(), u"No matches"_s);
    EXPECT_EQ(model.emptyMessage(), u"No dictations match “  zebra ”."_s) << "the query as typed";
    EXPECT_FALSE(model.canExport());
    EXPECT_TRUE(model.canClearAll());
    // Spaces alone filter nothing, yet the field is not empty, so clearing it must still be
    // offered.
    model.setSearchQuery(u"   "_s);
    settle();
    EXPECT_TRUE(model.canClearSearch());
    EXPECT_EQ(model.countText(), u"8 dictations"_s);
}

TEST_P(HistoryViewModelTest, OrderLabelsFollowTheSortField)
{
    const struct
    {
        HistorySortField field;
        const char16_t *descending, *ascending;
    } cases[] = {{HistorySortField::date, u"Newest first", u"Oldest first"},
                 {HistorySortField::app, u"Z to A", u"A to Z"},
                 {HistorySortField::duration, u"Longest first", u"Shortest first"}};
    for (const auto &c : cases) {
        model.setSortField(c.field);
        settle();
        EXPECT_EQ(model.descendingLabel(), QString::fromUtf16(c.descending));
        EXPECT_EQ(model.ascendingLabel(), QString::fromUtf16(c.ascending));
    }
}

TEST_P(HistoryViewModelTest, PropertiesNotifyOnlyOnChange)
{
    QSignalSpy search(&model, &HistoryViewModel::searchQueryChanged);
    QSignalSpy sort(&model, &HistoryViewModel::sortFieldChanged);
    QSignalSpy order(&model, &HistoryViewModel::sortDescendingChanged);
    QSignalSpy list(&model, &HistoryViewModel::listChanged);
    QSignalSpy loading(&model, &HistoryViewModel::isLoadingChanged);
    load();
    EXPECT_EQ(loading.count(), 2) << "true, then false";
    EXPECT_EQ(list.count(), 1);
    load();
    EXPECT_EQ(list.count(), 1) << "an equal history changes nothing";
    // These set what is already set, so none of the three signals may fire.
    model.setSearchQuery(u""_s);
    settle();
    model.setSortField(HistorySortField::date);
    settle();
    model.setSortDescending(true);
    settle();
    EXPECT_EQ(search.count() + sort.count() + order.count(), 0);
    model.setSortFieldName(u"app"_s);
    // An unknown name is ignored: the count below stays at the one change made by “app”.
    model.setSortFieldName(u"bogus"_s);
    EXPECT_EQ(sort.count(), 1);
    EXPECT_EQ(model.sortField(), HistorySortField::app);
}

TEST_P(HistoryViewModelTest, LoadSelectsTheFirstVisibleEntryUnlessTheSelectionIsStillStored)
{
    load();
    EXPECT_EQ(selected(), u"e1"_s);
    model.setSearchQuery(u"plants"_s);
    settle();
    load();
    EXPECT_EQ(selected(), u"e1"_s) << "stored but hidden by the search: kept";
    CoroTest::run(store->deleteEntry(id(1))); // purged behind the page's back
    load();
    // The search still applies, so the first visible entry is e2.
    EXPECT_EQ(selected(), u"e2"_s);
    CoroTest::run(store->clearAll());
    load();
    EXPECT_EQ(selected(), u"none"_s);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(model.groupedByDay().isEmpty());
}

TEST_P(HistoryViewModelTest, DeletingMovesTheSelectionToWhatTookItsPlace)
{
    load();
    // Selection goes by position in the visible list: with e2 gone from place 2, e3 stands there;
    // with e8 gone from the end, e7 is the last. With “plumber” nothing visible is left, so
    // nothing is selected although seven entries remain stored.
    const struct
    {
        const char *name;
        QString query;
        int selectedBefore, deleted;
        QString selectedAfter;
    } cases[] = {
        {"selected in the middle: its successor", u""_s, 2, 2, u"e3"_s},
        {"selected last: the new last", u""_s, 8, 8, u"e7"_s},
        {"another entry: selection kept", u""_s, 4, 6, u"e4"_s},
        {"the only visible one: none", u"plumber"_s, 7, 7, u"none"_s},
        {"hidden by the search: the first visible", u"draft"_s, 3, 3, u"e1"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases have deleted entries, so the store is refilled. The selection is set after
        // the load, because loading may choose one of its own.
        fill(HistoryFixture::entries());
        model.setSearchQuery(c.query);
        settle();
        load();
        model.setSelection(id(c.selectedBefore));
        remove(c.deleted);
        EXPECT_EQ(selected(), c.selectedAfter);
        EXPECT_FALSE(names(CoroTest::run(store->all())).contains(u"e"_s + QString::number(c.deleted)));
    }
}

TEST_P(HistoryViewModelTest, ASearchAndASortAskedForWhileLoadingShowOnlyWhatWasAskedLast)
{
    // Starts the load without waiting for it, so the calls below arrive while it runs. A late
    // answer for “plants” would put e2 in the list.
    model.reload();
    model.setSearchQuery(u"plants"_s);
    model.setSearchQuery(u"draft"_s);
    model.setSortDescending(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.isLoading(); }, 5000));
    EXPECT_EQ(shown(), (QStringList{u"e5"_s, u"e1"_s}));
    EXPECT_EQ(rows(), (QStringList{u"e5"_s, u"e1"_s}));
}

// Runs in the zone the process was started with: changing TZ inside a
// running Qt process races the threads that read the environment.
// A history longer than the first screen's search: the newest (or, oldest
// first, the oldest) whole days are drawn first, and completing the search
// adds the rest after them without drawing those cards again.
TEST_P(HistoryViewModelTest, ALongHistoryShowsItsFirstWholeDaysFirstAndCompletesWithoutRedrawingThem)
{
    QList<HistoryEntry> history;
    // From 23:55 down in steps of 600 s, a UTC day holds 144 entries, the earliest at 00:05.
    const QDateTime newest = QDateTime::fromString(u"2025-03-03T23:55:00Z"_s, Qt::ISODate);
    // This makes 6000 entries, more than the first screen's search covers. “budget” is in every
    // third one, hence 2000 matches.
    for (int i = 0; i < HistoryViewModel::kFirstScreenScan + 1000; ++i)
        history.append(HistoryEntry::make({.date = newest.addSecs(-600 * qint64(i)), // 144 a day
                                           .text = (i % 3 ? u"note %1"_s : u"budget %1"_s).arg(i),
                                           .language = u"en-US"_s,
                                           .durationSeconds = double(i % 7),
                                           .targetAppName = i % 2 ? u"Mail"_s : u"Notes"_s}));
    fill({});
    // Both ways bypass add(). The in-memory list is taken as it stands, so it has to be newest
    // first already.
    if (GetParam())
        ASSERT_TRUE(HistoryDatabase::open(dir.filePath(u"History.store"_s)).database->upsertAll(history));
    else
        static_cast<MockHistoryStore &>(*store).entries = history;
    // The ids of the entries `step` apart from `from` on, as the list shows them.
    const auto every = [&](qsizetype from, qsizetype step) {
        // A step of 3 from 0 follows the “budget” entries; a step of -1 from the last index runs
        // from the oldest up.
        QStringList ids;
        for (qsizetype i = from; ids.size() < HistoryViewModel::kFirstScreenRows; i += step)
            ids << history.at(i).id.toString(QUuid::WithoutBraces);
        return ids;
    };
    const struct
    {
        const char *query;
        HistorySortField field;
        bool descending;
        QStringList firstIds; // empty: not checked
        int count;
    } cases[] = {{"", HistorySortField::date, true, every(0, 1), 6000},
                 {"budget", HistorySortField::date, true, every(0, 3), 2000},
                 {"", HistorySortField::date, false, every(history.size() - 1, -1), 6000},
                 {"budget", HistorySortField::app, false, {}, 2000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.query) + " " + rawValue(c.field).toStdString() + (c.descending ? " desc" : " asc"));
        HistoryViewModel page(store);
        page.setSortField(c.field);
        page.setSortDescending(c.descending);
        // Finishes the sort changes before the signals are watched, so that just the search and
        // load below are counted.
        settle(page);
        auto *list = page.visibleModel();
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Its first rows with their days' counts, and the list's length.
        const auto firstRows = [&] {
            QStringList rows;
            for (int row = 0; row < HistoryViewModel::kFirstScreenRows; ++row) {
                const QString day = list->data(list->index(row), HistoryEntryListModel::DayKeyRole).toString();
                // The day's count in each line makes a first screen with part of a day differ from
                // the completed list.
                rows << list->data(list->index(row), HistoryEntryListModel::EntryIdRole).toString() + u' ' + day
                            + u' ' + page.dayGroupModel()->day(day).value(u"countText"_s).toString();
            }
            return rows;
        };
        QStringList firstScreen;
        int firstCount = 0;
        QSignalSpy restarts(list, &HistoryEntryListModel::restarted);
        QSignalSpy resets(list, &QAbstractItemModel::modelReset);
        // Runs during the signal itself, which catches the list as first drawn; after settling
        // that state is gone.
        QObject::connect(list, &HistoryEntryListModel::restarted, [&] {
            firstScreen = firstRows();
            firstCount = list->rowCount();
        });
        page.setSearchQuery(QString::fromLatin1(c.query));
        CoroTest::run(page.load());
        settle(page);
        ASSERT_EQ(restarts.count(), 1) << "the completed search drew the first screen again";
        EXPECT_EQ(resets.count(), 0) << "a new list shows its entries in the cards already made";
        EXPECT_EQ(firstScreen, firstRows()) << "a first screen shows whole days, as the completed list does";
        if (!c.firstIds.isEmpty()) {
            QStringList ids;
            for (const QString &row : firstRows())
                ids << row.section(u' ', 0, 0);
            EXPECT_EQ(ids, c.firstIds);
        }
        EXPECT_EQ(list->rowCount(), c.count);
        // True for the empty query. With a search the first screen may hold fewer rows than the
        // final list.
        if (!c.query[0])
            EXPECT_EQ(firstCount, c.count) << "without a search the list is as long as the history at once";
        EXPECT_EQ(page.countText(), u"%1 dictations"_s.arg(QLocale().toString(c.count)));
    }
}

TEST(HistoryCatalogTest, LocalDaysFollowTheProcessZone)
{
    const QByteArray zone = qgetenv("TZ");
    if (!zone.isEmpty() && zone != "UTC") {
        // If the system does not know the zone, local time falls back on UTC and the comparison
        // would prove nothing. The zones the next test passes in are all off UTC in July.
        ASSERT_NE(QDateTime(QDate(2025, 7, 1), QTime(12, 0), Qt::UTC).toLocalTime().offsetFromUtc(), 0) << zone.data();
    }
    QList<HistoryEntry> entries;
    // Every 20 minutes through a year, newest first, as the store gives them.
    const QDateTime start(QDate(2025, 1, 1), QTime(0, 7), Qt::UTC);
    // This loop just makes the right number of entries, 525600 / 20 + 1 = 26281; the next gives
    // them their dates, from a year after `start` back to `start`.
    for (qint64 minutes = 365 * 24 * 60; minutes >= 0; minutes -= 20)
        entries.append(entry("01", "2025-01-01T00:00:00Z", u"x"_s, std::nullopt, "en-US", 1));
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i].date = start.addSecs(60 * (365 * 24 * 60 - 20 * i));
    // Keys are made by hand from entry and position, so the catalog is tested without a store or a
    // search.
    HistoryMatches matches;
    for (qsizetype i = 0; i < entries.size(); ++i)
        matches.keys.append(HistoryKey::of(entries[i], i));
    const HistoryCatalog catalog(matches);
    // Counted rather than checked one by one, so a wrong zone gives one failure instead of
    // thousands. Qt's own conversion of each date is the measure.
    qsizetype wrong = 0;
    for (qsizetype i = 0; i < entries.size(); ++i)
        wrong += catalog.julianDay(i) != entries[i].date.toLocalTime().date().toJulianDay();
    EXPECT_EQ(wrong, 0) << zone.data();
}

TEST(HistoryCatalogTest, LocalDaysFollowTheZoneAcrossItsChanges)
{
    // Daylight-saving changes, and zones whose offsets are not whole hours,
    // each in a process of its own started in that zone.
    for (const char *zone : {"Europe/Berlin", "America/St_Johns", "Australia/Lord_Howe", "Asia/Kathmandu"}) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TZ"_s, QString::fromLatin1(zone));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Runs this same program again for the test above. The name must match it exactly, because
        // a filter that matches nothing runs no test and exits with 0.
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--gtest_filter=HistoryCatalogTest.LocalDaysFollowTheProcessZone"_s});
        ASSERT_TRUE(child.waitForFinished(60000)) << zone;
        // A failed check in the child gives a non-zero exit code, and its merged output is printed
        // to show which.
        EXPECT_EQ(child.exitCode(), 0) << zone << "\n" << child.readAll().toStdString();
    }
}
