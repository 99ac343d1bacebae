// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Json/Json.h"

#include <cctype>

namespace {

// Seconds from the Unix epoch to 2001-01-01 00:00:00 UTC, the reference date
// of the stored date form.
constexpr qint64 referenceDateOffsetMs = 978307200LL * 1000;

// Accepts dashes at positions 8, 13, 18 and 23 and hex digits in either case elsewhere.
// QUuid::fromString() alone is looser and reports bad text only as a null UUID.
bool isUuidText(const std::string &text)
{
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // std::isxdigit() is undefined for negative values, which bytes of non-ASCII text can be
        // as plain char, hence the cast.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

} // namespace

namespace Json {

Value parse(QByteArrayView text)
{
    // The final false turns off the parser's exceptions: malformed text comes back as a discarded
    // value, so callers see a DecodeError and not the library's own type.
    Value json = Value::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded())
        throw DecodeError("malformed JSON text");
    return json;
}

QByteArray serialize(const Value &json)
{
    return QByteArray::fromStdString(json.dump());
}

void requireObject(const Value &json, const char *what)
{
    if (!json.is_object())
        throw DecodeError(std::string("expected ") + what + ", found " + json.type_name());
}

bool Codec<bool>::decode(const Value &json)
{
    if (!json.is_boolean())
        throw DecodeError("expected a boolean, found " + std::string(json.type_name()));
    return json.get<bool>();
}

QString Codec<QString>::decode(const Value &json)
{
    if (!json.is_string())
        throw DecodeError("expected a string, found " + std::string(json.type_name()));
    return QString::fromStdString(json.get_ref<const std::string &>());
}

Value Codec<double>::encode(double value)
{
    // The library would write NaN or infinity as null, which decode() couldn't read back as a
    // number.
    if (!std::isfinite(value))
        throw EncodeError("a non-finite number has no JSON form");
    return value;
}

double Codec<double>::decode(const Value &json)
{
    // Integers count as numbers here, so 5 decodes to 5.0.
    if (!json.is_number())
        throw DecodeError("expected a number, found " + std::string(json.type_name()));
    const double value = json.get<double>();
    if (!std::isfinite(value))
        throw DecodeError("number is not finite");
    return value;
}

Value Codec<QUuid>::encode(const QUuid &value)
{
    return value.toString(QUuid::WithoutBraces).toStdString();
}

QUuid Codec<QUuid>::decode(const Value &json)
{
    if (!json.is_string() || !isUuidText(json.get_ref<const std::string &>()))
        throw DecodeError("expected a UUID string");
    // The shape check has left only ASCII characters, so reading the bytes as Latin-1 loses
    // nothing.
    return QUuid::fromString(QLatin1String(json.get_ref<const std::string &>()));
}

Value Codec<QDateTime>::encode(const QDateTime &value)
{
    if (!value.isValid())
        throw EncodeError("an invalid date has no JSON form");
    // The offset is subtracted in whole milliseconds before the division: 1500 ms after the
    // reference date becomes 1.5.
    return double(value.toMSecsSinceEpoch() - referenceDateOffsetMs) / 1000.0;
}

QDateTime Codec<QDateTime>::decode(const Value &json)
{
    const double seconds = Codec<double>::decode(json);
    // Beyond ±10^11 s (some 3000 years) QDateTime's range and ms precision end.
    if (std::abs(seconds) > 1e11)
        throw DecodeError("date is out of range");
    // Rounding absorbs the error of binary fractions, so 1.5 gives exactly 1500 ms before the
    // offset is added back. The range check above keeps the product well inside qint64.
    const auto ms = qint64(std::llround(seconds * 1000.0)) + referenceDateOffsetMs;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

} // namespace Json
