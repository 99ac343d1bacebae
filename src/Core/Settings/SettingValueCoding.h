// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Json/Json.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <concepts>
#include <limits>
#include <optional>

/// The stored form of one settings value: its compact JSON text as bytes.
///
/// Reading is forgiving where a strict reading would lose the user's data:
/// an array keeps the elements that decode and drops only the ones that do
/// not (an array with elements of which none decodes still fails), and an
/// integer too large or too small for its range is clamped instead of
/// refused. Everything else follows the strict JSON rules.
namespace SettingValueCoding {

/// The stored bytes of `value`; throws Json::EncodeError (a non-finite number).
template<typename T>
QByteArray encode(const T &value)
{
    return Json::toBytes(value);
}

/// An absent optional is stored as JSON null.
template<typename T>
QByteArray encode(const std::optional<T> &value)
{
    return value ? Json::toBytes(*value) : QByteArrayLiteral("null");
}

/// Reads a whole number and clamps it into [lo, hi]; a fractional or
/// non-numeric value throws Json::DecodeError.
int clampedInt(const Json::Value &json, int lo, int hi);

template<typename T>
struct Reader
{
    static T read(const Json::Value &json) { return Json::fromJson<T>(json); }
};

template<>
struct Reader<int>
{
    static int read(const Json::Value &json)
    {
        return clampedInt(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
};

template<typename T>
struct Reader<std::optional<T>>
{
    static std::optional<T> read(const Json::Value &json)
    {
        if (json.is_null())
            return std::nullopt;
        return Reader<T>::read(json);
    }
};

template<typename T>
struct Reader<QList<T>>
{
    static QList<T> read(const Json::Value &json)
    {
        if (!json.is_array())
            throw Json::DecodeError("expected an array");
        QList<T> values;
        for (const Json::Value &element : json) {
            try {
                values.append(Reader<T>::read(element));
            } catch (const Json::DecodeError &) {
                // Dropped: one bad element must not cost the others.
            }
        }
        if (values.isEmpty() && !json.empty())
            throw Json::DecodeError("no element decodes");
        return values;
    }
};

/// True when `decoded` holds every element of the stored array `bytes` (always
/// true for a value that is no array).
template<typename T>
bool isWhole(const QByteArray &, const T &)
{
    return true;
}

template<typename T>
bool isWhole(const QByteArray &bytes, const QList<T> &decoded)
{
    return Json::parse(bytes).size() == std::size_t(decoded.size());
}

/// True when the stored number `bytes` is `decoded` itself, not clamped into
/// the range of an int.
bool isWhole(const QByteArray &bytes, int decoded);

/// Decodes stored bytes; no value for malformed JSON or a value that does not
/// decode as T.
template<typename T>
std::optional<T> decode(const QByteArray &bytes)
{
    try {
        return Reader<T>::read(Json::parse(bytes));
    } catch (const Json::DecodeError &) {
        return std::nullopt;
    }
}

} // namespace SettingValueCoding
