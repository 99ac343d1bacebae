// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Home/HomeStats.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Checks how a list of history entries becomes the four figures on the home page: words, sessions,
// words per minute and time saved. HomeStats::tally sums the entries first, and the formatted
// texts are then read from those totals. The texts depend on the default locale, which the fixture
// sets to US English and restores afterwards. The tests cover the ordinary figures and their
// limits, another locale, and values no real dictation would produce.
class HomeStatsTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(u"en_US"_s)); }
    void TearDown() override { QLocale::setDefault(saved); }

    /// One entry per (words, seconds) pair.
    static QList<HistoryEntry> entries(std::initializer_list<std::pair<qint64, double>> pairs)
    {
        QList<HistoryEntry> list;
        // Only the two fields given here are set; the others keep their defaults.
        for (const auto &[words, seconds] : pairs)
            list.append(HistoryEntry{.durationSeconds = seconds, .wordCount = words});
        return list;
    }

    const QLocale saved;
};

} // namespace

TEST_F(HomeStatsTest, TheFourFiguresFollowTheTotals)
{
    // Speed comes from the totals, cut to a whole number, and shows a dash unless they exceed one
    // second: 2,400 words in 1.0001 s give 143,985. Time saved is typing time at 40 words a minute
    // less the time spoken, never below zero: 100 words take 150 s, less 45 s leaves 105 s, shown
    // as 1m. Ten words in 30 s would give -15 s and show 0s. From 3600 s on it is shown in hours.
    // Entries without words still count as sessions.
    const struct
    {
        QList<HistoryEntry> history;
        const char16_t *words, *sessions, *wpm, *saved;
    } cases[] = {
        {{}, u"0", u"0", u"—", u"0s"},
        {entries({{3, 1.0}}), u"3", u"1", u"—", u"3s"},
        {entries({{3, 1.5}}), u"3", u"1", u"120", u"3s"},
        {entries({{100, 45}}), u"100", u"1", u"133", u"1m"},
        {entries({{39, 0}}), u"39", u"1", u"—", u"58s"},
        {entries({{40, 0}}), u"40", u"1", u"—", u"1m"},
        {entries({{10, 30}}), u"10", u"1", u"20", u"0s"},
        {entries({{2400, 1}}), u"2,400", u"1", u"—", u"59m"},
        {entries({{2400, 1.0001}}), u"2,400", u"1", u"143,985", u"59m"},
        {entries({{4000, 600}}), u"4,000", u"1", u"400", u"1.5h"},
        {entries({{2440, 60}}), u"2,440", u"1", u"2,440", u"1.0h"},
        {entries({{12000, 100}, {345, 20}}), u"12,345", u"2", u"6,172", u"5.1h"},
        {entries({{0, 2}, {0, 0}, {6, 1}}), u"6", u"3", u"120", u"6s"},
    };
    // Several rows expect the same texts, so the row number tells which one failed.
    int row = 0;
    for (const auto &c : cases) {
        const HomeStats stats = HomeStats::tally(c.history);
        EXPECT_EQ(stats.wordsText(), QString::fromUtf16(c.words)) << "row " << row;
        EXPECT_EQ(stats.sessionsText(), QString::fromUtf16(c.sessions)) << "row " << row;
        EXPECT_EQ(stats.wpmFormatted(), QString::fromUtf16(c.wpm)) << "row " << row;
        EXPECT_EQ(stats.timeSaved(), QString::fromUtf16(c.saved)) << "row " << row;
        ++row;
    }
}

TEST_F(HomeStatsTest, NumbersUseTheLocalesSeparators)
{
    QLocale::setDefault(QLocale(u"de_DE"_s));
    // 12,345 words in 600 s make 1234.5 a minute, cut to 1.234. Typing would take 18,517.5 s,
    // which leaves 17,917.5 s or about 4.98 hours, so hours are rounded to one decimal and not
    // cut.
    const HomeStats stats = HomeStats::tally(entries({{12345, 600}}));
    EXPECT_EQ(stats.wordsText(), u"12.345"_s);
    EXPECT_EQ(stats.wpmFormatted(), u"1.234"_s);
    EXPECT_EQ(stats.timeSaved(), u"5,0h"_s);
}

// A history file can carry anything: no figure may read "nan", "inf" or a
// negative number, and sums must not wrap around.
TEST_F(HomeStatsTest, CorruptValuesNeverShowAsNanOrWrapAround)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double huge = std::numeric_limits<double>::max();
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    // Each list aims at a different breakdown: adding inf and -inf gives NaN, two `most` word
    // counts exceed qint64, two `huge` durations add up to infinity, and dividing by 5e-324, the
    // smallest positive double, would overflow.
    const QList<QList<HistoryEntry>> histories = {
        entries({{5, nan}}),
        entries({{5, inf}, {5, -inf}}),
        entries({{5, -100}}),
        entries({{-50, 10}}),
        entries({{most, 1e-300}, {most, 2}}),
        entries({{most, huge}, {1, huge}}),
        entries({{1, 5e-324}}),
    };
    for (const auto &history : histories) {
        const HomeStats stats = HomeStats::tally(history);
        // The totals are checked as well as the texts, since a wrapped sum would show up here as a
        // negative number.
        EXPECT_GE(stats.words, 0);
        EXPECT_GE(stats.totalSeconds, 0.0);
        for (const QString &text : {stats.wordsText(), stats.wpmFormatted(), stats.timeSaved()}) {
            EXPECT_FALSE(text.contains(u"nan"_s, Qt::CaseInsensitive)) << text.toStdString();
            // Infinity can be written in letters or as a symbol, so both forms are looked for.
            EXPECT_FALSE(text.contains(u"inf"_s, Qt::CaseInsensitive) || text.contains(u'∞')) << text.toStdString();
            EXPECT_FALSE(text.startsWith(u'-')) << text.toStdString();
        }
    }
    EXPECT_EQ(HomeStats::tally(entries({{5, nan}})).wpmFormatted(), u"—"_s);
    // The sum stops at the largest qint64. Plain wrapping addition of the two would give -2.
    EXPECT_EQ(HomeStats::tally(entries({{most, 1}, {most, 1}})).wordsText(), u"9,223,372,036,854,775,807"_s);
}
