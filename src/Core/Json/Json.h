// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

/// Strict JSON coding for the stored forms (settings values, exports).
///
/// Every coded type T has a `Json::Codec<T>` specialisation with
/// `static Value encode(const T &)` and `static T decode(const Value &)`;
/// callers use `Json::toJson(value)` and `Json::fromJson<T>(json)`, or the
/// byte forms `toBytes`/`fromBytes` for what goes to disk.
///
/// The rules: a wrong JSON type, a missing required key, an integer that does
/// not fit its C++ type (70000 into a quint16) or a string that is no case name
/// throws `Json::DecodeError`; unknown keys are ignored; an absent optional is
/// left out when writing and read as absent when its key is missing or null.
/// Non-finite numbers are refused both ways (`EncodeError` when writing).
/// Keys keep the order in which they are written (nlohmann's ordered_json).
namespace Json {

using Value = nlohmann::ordered_json;

/// A JSON value that does not decode into the asked type. The message names
/// the path of keys that led to the fault.
class DecodeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A value that has no JSON form (a non-finite number).
class EncodeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Specialised for every coded type; see the namespace comment.
template<typename T>
struct Codec;

/// The JSON form of `value`.
template<typename T>
Value toJson(const T &value)
{
    return Codec<T>::encode(value);
}

/// Decodes `json` as T; throws DecodeError.
template<typename T>
T fromJson(const Value &json)
{
    return Codec<T>::decode(json);
}

/// Parses JSON text; malformed text throws DecodeError.
Value parse(QByteArrayView text);

/// Compact JSON text (UTF-8) of `json`.
QByteArray serialize(const Value &json);

/// The compact JSON text of `value`.
template<typename T>
QByteArray toBytes(const T &value)
{
    return serialize(toJson(value));
}

/// Parses and decodes JSON text as T; throws DecodeError.
template<typename T>
T fromBytes(QByteArrayView text)
{
    return fromJson<T>(parse(text));
}

/// Throws DecodeError unless `json` is an object; `what` names the expected type.
void requireObject(const Value &json, const char *what);

/// Runs `decode` and prefixes the message of a DecodeError it throws with `step`
/// (a key or an index), so that nested errors read as a path.
template<typename F>
auto withPath(const std::string &step, F &&decode)
{
    try {
        return decode();
    } catch (const DecodeError &error) {
        throw DecodeError(step + ": " + error.what());
    }
}

/// The required field `key` of `object`, decoded as T; a missing key throws.
template<typename T>
T required(const Value &object, const char *key)
{
    requireObject(object, "object");
    const auto it = object.find(key);
    if (it == object.end())
        throw DecodeError(std::string("missing key \"") + key + '"');
    return withPath(key, [&] { return fromJson<T>(*it); });
}

/// The optional field `key` of `object`: absent when the key is missing or null.
template<typename T>
std::optional<T> optional(const Value &object, const char *key)
{
    requireObject(object, "object");
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    return withPath(key, [&] { return std::optional<T>(fromJson<T>(*it)); });
}

/// Writes `value` under `key`.
template<typename T>
void put(Value &object, const char *key, const T &value)
{
    object[key] = toJson(value);
}

/// Writes `value` under `key` when present; an absent value writes no key.
template<typename T>
void put(Value &object, const char *key, const std::optional<T> &value)
{
    if (value)
        object[key] = toJson(*value);
}

template<>
struct Codec<bool>
{
    static Value encode(bool value) { return value; }
    static bool decode(const Value &json);
};

template<>
struct Codec<QString>
{
    static Value encode(const QString &value) { return value.toStdString(); }
    static QString decode(const Value &json);
};

template<>
struct Codec<double>
{
    static Value encode(double value);
    static double decode(const Value &json);
};

/// Integers of every width, range-checked: a number that does not fit T, or a
/// fractional one, is a decoding error. Whole numbers written as 5.0 decode.
template<std::integral T>
    requires(!std::same_as<T, bool>)
struct Codec<T>
{
    static Value encode(T value) { return value; }
    static T decode(const Value &json)
    {
        if (json.is_number_unsigned())
            return checked(json.get<std::uint64_t>());
        if (json.is_number_integer())
            return checked(json.get<std::int64_t>());
        if (json.is_number_float())
            return checked(wholeNumber(json.get<double>()));
        throw DecodeError("expected an integer, found " + std::string(json.type_name()));
    }

private:
    template<typename N>
    static T checked(N number)
    {
        if (!std::in_range<T>(number))
            throw DecodeError(std::to_string(number) + " is out of range");
        return static_cast<T>(number);
    }
    static std::int64_t wholeNumber(double number)
    {
        // 2^63 is exactly representable; anything at or beyond it does not fit.
        constexpr double limit = 9223372036854775808.0;
        if (!std::isfinite(number) || std::trunc(number) != number || number >= limit || number < -limit)
            throw DecodeError("expected an integer, found " + std::to_string(number));
        return static_cast<std::int64_t>(number);
    }
};

/// A UUID as its 36-character text (written in lower case, read in either case).
template<>
struct Codec<QUuid>
{
    static Value encode(const QUuid &value);
    static QUuid decode(const Value &json);
};

/// A date as a number of seconds since 2001-01-01 00:00:00 UTC, with
/// millisecond precision.
template<>
struct Codec<QDateTime>
{
    static Value encode(const QDateTime &value);
    static QDateTime decode(const Value &json);
};

/// An array; one element that does not decode makes the whole array fail.
template<typename T>
struct Codec<QList<T>>
{
    static Value encode(const QList<T> &values)
    {
        Value array = Value::array();
        for (const T &value : values)
            array.push_back(toJson(value));
        return array;
    }
    static QList<T> decode(const Value &json)
    {
        if (!json.is_array())
            throw DecodeError("expected an array, found " + std::string(json.type_name()));
        QList<T> values;
        values.reserve(qsizetype(json.size()));
        for (std::size_t i = 0; i < json.size(); ++i)
            values.append(withPath('[' + std::to_string(i) + ']', [&] { return fromJson<T>(json[i]); }));
        return values;
    }
};

} // namespace Json
