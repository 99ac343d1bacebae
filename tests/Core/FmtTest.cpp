// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Formatting/Fmt.h"

#include <QLocale>

#include <limits>

#include <gtest/gtest.h>

namespace {

// Sets the default locale for one test and restores it afterwards.
class FmtTest : public ::testing::Test
{
protected:
    // Runs after the test body even when a check failed, so a changed default locale does not leak
    // into the next test.
    void TearDown() override { QLocale::setDefault(saved); }
    static void use(const char16_t *name) { QLocale::setDefault(QLocale(QString::fromUtf16(name))); }

    // A default-constructed QLocale takes the current default. The fixture is built anew before
    // each test body, so this captures the locale before use() replaces it.
    const QLocale saved;
};

struct Case
{
    // Lambdas without captures convert to this pointer, and the text is made only when expectAll()
    // calls it.
    QString (*format)();
    const char16_t *expected;
};

void expectAll(std::initializer_list<Case> cases)
{
    int row = 0;
    for (const Case &c : cases)
        EXPECT_EQ(c.format(), QString::fromUtf16(c.expected)) << "row " << row++;
}

} // namespace

TEST_F(FmtTest, UnitedStatesEnglish)
{
    use(u"en_US");
    // The values 0.125, 0.375 and 2.5 are exact in binary, so they are true ties and go to the
    // even digit: 0.12, 0.38 and 2. A negative number of decimals counts as zero. Padding turns
    // negatives into "00" and never cuts longer numbers. Timecodes show hours from 3600 seconds or
    // when forced, and hours do not roll over into days: 25 * 3600 + 61 gives 25:01:01.
    expectAll({
        {[] { return Fmt::plain(3600); }, u"3600"},
        {[] { return Fmt::plain(1234567); }, u"1234567"},
        {[] { return Fmt::plain(-42); }, u"-42"},
        {[] { return Fmt::grouped(12345); }, u"12,345"},
        {[] { return Fmt::grouped(9223372036854775807); }, u"9,223,372,036,854,775,807"},
        {[] { return Fmt::decimal(3600, 0); }, u"3,600"},
        {[] { return Fmt::decimal(1234.56, 1); }, u"1,234.6"},
        {[] { return Fmt::decimal(0.5, 2); }, u"0.50"},
        {[] { return Fmt::decimal(0.125, 2); }, u"0.12"},
        {[] { return Fmt::decimal(0.375, 2); }, u"0.38"},
        {[] { return Fmt::decimal(2.5, 0); }, u"2"},
        {[] { return Fmt::decimal(2.5, -1); }, u"2"},
        {[] { return Fmt::pad2(7); }, u"07"},
        {[] { return Fmt::pad2(-3); }, u"00"},
        {[] { return Fmt::pad2(123); }, u"123"},
        {[] { return Fmt::pad2(12345); }, u"12345"},
        {[] { return Fmt::timecode(0); }, u"0:00"},
        {[] { return Fmt::timecode(65); }, u"1:05"},
        {[] { return Fmt::timecode(3599); }, u"59:59"},
        {[] { return Fmt::timecode(3600); }, u"1:00:00"},
        {[] { return Fmt::timecode(65, true); }, u"0:01:05"},
        {[] { return Fmt::timecode(-5); }, u"0:00"},
        {[] { return Fmt::timecode(25 * 3600 + 61); }, u"25:01:01"},
        {[] { return Fmt::timecode(100000 * 3600); }, u"100000:00:00"},
    });
}

TEST_F(FmtTest, GermanGroupsWithFullStopsAndWritesAComma)
{
    use(u"de_DE");
    expectAll({
        {[] { return Fmt::decimal(1234.56, 1); }, u"1.234,6"},
        {[] { return Fmt::decimal(3600, 0); }, u"3.600"},
        {[] { return Fmt::decimal(0.5, 2); }, u"0,50"},
        {[] { return Fmt::plain(12345); }, u"12345"},
        {[] { return Fmt::grouped(12345); }, u"12.345"},
        {[] { return Fmt::pad2(5); }, u"05"},
        {[] { return Fmt::timecode(3725); }, u"1:02:05"},
    });
}

// The locale changes within one test, so a formatter that kept the first locale would fail at the
// second check.
TEST_F(FmtTest, FollowsTheLocaleAtEachCall)
{
    use(u"en_US");
    EXPECT_EQ(Fmt::decimal(1.5, 1), QStringLiteral("1.5"));
    use(u"de_DE");
    EXPECT_EQ(Fmt::decimal(1.5, 1), QStringLiteral("1,5"));
    // This locale has its own digits, so the padding zero must come from it as well as the 7.
    use(u"ar_EG");
    EXPECT_EQ(Fmt::pad2(7), QStringLiteral("٠٧"));
}

// Cutting keeps 0.999 at 99, so 100 is reached only by a full fraction. Finite values outside the
// range are clamped, 1.7 to 100 and -0.2 to 0. Positive infinity must give 0 rather than 100, so
// clamping alone is not enough.
TEST(FmtPercentTest, CutsTowardZeroAndRefusesBrokenFractions)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double fraction;
        int percent;
    } cases[] = {{0, 0}, {0.426, 42}, {0.999, 99}, {1, 100}, {-0.2, 0}, {1.7, 100}, {nan, 0}, {inf, 0}, {-inf, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(Fmt::wholePercent(c.fraction), c.percent) << c.fraction;
}
