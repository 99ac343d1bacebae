// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Json/Json.h"

#include <gtest/gtest.h>

using Json::DecodeError;

namespace {

// Checks the JSON layer at its edges: integer ranges, strict scalar types, non-finite numbers,
// UUID and date forms, arrays and optional fields. The decodes helper turns a DecodeError into
// false, so a table of inputs can state acceptance as a plain bool, while another kind of
// exception escapes it and fails the test. Tests that need the decoded value or the error text
// call the Json functions directly.
template<typename T>
bool decodes(const char *text)
{
    try {
        Json::fromBytes<T>(QByteArrayView(text));
        return true;
    } catch (const DecodeError &) {
        return false;
    }
}

} // namespace

TEST(JsonTest, IntegersAreRangeChecked)
{
    // Each literal is tried as three types to show where they part: 65536 exceeds quint16's 65535
    // yet fits both 64-bit types, and 18446744073709551615 (2^64 - 1) fits quint64 alone. 5.0
    // passes and 5.5 does not, so the value counts and not the spelling.
    const struct { const char *text; bool asUInt16; bool asInt64; bool asUInt64; } cases[] = {
        {"0", true, true, true},
        {"65535", true, true, true},
        {"65536", false, true, true},
        {"70000", false, true, true},
        {"-1", false, true, false},
        {"18446744073709551615", false, false, true},
        {"-9223372036854775808", false, true, false},
        {"5.0", true, true, true},
        {"5.5", false, false, false},
        {"1e300", false, false, false},
        {"\"5\"", false, false, false},
        {"true", false, false, false},
        {"null", false, false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(decodes<quint16>(c.text), c.asUInt16) << c.text;
        EXPECT_EQ(decodes<qint64>(c.text), c.asInt64) << c.text;
        EXPECT_EQ(decodes<quint64>(c.text), c.asUInt64) << c.text;
    }
    // Compares the value itself, since a detour through double would round 2^64 - 1 up to 2^64.
    EXPECT_EQ(Json::fromBytes<quint64>("18446744073709551615"), std::numeric_limits<quint64>::max());
}

TEST(JsonTest, ScalarsDemandTheirType)
{
    EXPECT_TRUE(decodes<bool>("false"));
    EXPECT_FALSE(decodes<bool>("0"));
    EXPECT_FALSE(decodes<QString>("1"));
    EXPECT_TRUE(decodes<double>("7"));
    EXPECT_FALSE(decodes<double>("\"7\""));
    EXPECT_FALSE(decodes<double>("not json"));
    EXPECT_EQ(Json::fromBytes<QString>(R"("Grüße ✓")"), QStringLiteral("Grüße ✓"));
}

TEST(JsonTest, NonFiniteNumbersAreRefused)
{
    EXPECT_THROW(Json::toJson(std::numeric_limits<double>::quiet_NaN()), Json::EncodeError);
    EXPECT_THROW(Json::toJson(std::numeric_limits<double>::infinity()), Json::EncodeError);
    EXPECT_FALSE(decodes<double>("NaN"));
    // 1e400 is well-formed JSON but lies above double's maximum of about 1.8e308.
    EXPECT_FALSE(decodes<double>("1e400"));
}

TEST(JsonTest, UuidsAreTheir36CharacterText)
{
    const QUuid id = QUuid::fromString(QLatin1String("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
    EXPECT_EQ(Json::toBytes(id), QByteArray(R"("e621e1f8-c36c-495a-93fc-0c247a3e6e5f")"));
    EXPECT_EQ(Json::fromBytes<QUuid>(R"("E621E1F8-C36C-495A-93FC-0C247A3E6E5F")"), id);
    EXPECT_TRUE(decodes<QUuid>(R"("00000000-0000-0000-0000-000000000000")"));
    // Refused in turn: braces, missing hyphens, the non-hexadecimal digit g, empty text and a bare
    // number. QUuid::fromString alone would take the braces.
    for (const char *bad : {R"("{e621e1f8-c36c-495a-93fc-0c247a3e6e5f}")", R"("e621e1f8c36c495a93fc0c247a3e6e5f")",
                            R"("e621e1f8-c36c-495a-93fc-0c247a3e6e5g")", R"("")", "42"})
        EXPECT_FALSE(decodes<QUuid>(bad)) << bad;
}

TEST(JsonTest, DatesAreSecondsSince2001)
{
    const QDateTime date = QDateTime::fromString(QStringLiteral("2001-01-01T00:01:40.250Z"), Qt::ISODateWithMs);
    // 1 min 40.250 s is 100.25, which binary floating point holds exactly, so plain equality
    // works.
    EXPECT_EQ(Json::toJson(date).get<double>(), 100.25);
    EXPECT_EQ(Json::fromBytes<QDateTime>("100.25"), date);
    // 1970-01-01 lies 11,323 days of 86,400 s before 2001-01-01, which makes 978307200 s.
    EXPECT_EQ(Json::fromBytes<QDateTime>("-978307200"), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    EXPECT_FALSE(decodes<QDateTime>("\"2001-01-01\""));
}

TEST(JsonTest, OneBadElementFailsTheArrayAndNamesItsPath)
{
    EXPECT_EQ(Json::fromBytes<QList<quint16>>("[1,2]"), (QList<quint16>{1, 2}));
    try {
        Json::fromBytes<QList<quint16>>("[1,70000]");
        FAIL() << "decoded";
    } catch (const DecodeError &error) {
        // The path holds the zero-based index, so the second element is [1].
        EXPECT_STREQ(error.what(), "[1]: 70000 is out of range");
    }
    EXPECT_FALSE(decodes<QList<quint16>>("{}"));
}

TEST(JsonTest, OptionalFieldsAreLeftOutAndReadAsAbsentWhenNull)
{
    Json::Value object = Json::Value::object();
    Json::put(object, "a", std::optional<QString>());
    Json::put(object, "b", std::optional<QString>(QStringLiteral("x")));
    EXPECT_EQ(Json::serialize(object), QByteArray(R"({"b":"x"})"));

    const Json::Value stored = Json::parse(R"({"a":null,"b":"x","c":1})");
    EXPECT_EQ(Json::optional<QString>(stored, "a"), std::nullopt);
    EXPECT_EQ(Json::optional<QString>(stored, "missing"), std::nullopt);
    EXPECT_EQ(Json::optional<QString>(stored, "b"), QStringLiteral("x"));
    // A null or missing field reads as absent, but a present value of the wrong type still throws.
    EXPECT_THROW(Json::optional<QString>(stored, "c"), DecodeError);
    EXPECT_THROW(Json::required<QString>(stored, "a"), DecodeError);
    EXPECT_THROW(Json::required<QString>(Json::parse("[]"), "a"), DecodeError);
}
