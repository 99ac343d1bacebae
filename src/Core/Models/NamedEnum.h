// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Json/Json.h"

#include <QHashFunctions>
#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <string_view>

/// Case names of a name-valued enumeration (an enumeration with only empty
/// cases whose raw value is the case name). Each such enum specialises it:
///
///     template<> struct EnumNames<ModelKind> {
///         static constexpr std::array<std::string_view, 2> names{"english", "multilingual"};
///         static constexpr bool coded = true;
///     };
///
/// `names` lists the case names in declaration order (the enumerators are
/// 0, 1, 2…); `coded` gives the type the JSON form of a string holding its
/// case name.
template<typename E>
struct EnumNames;

/// Display texts of these enumerations are free functions (displayName(x),
/// title(x)…) that look the English text up at every call with
/// QCoreApplication::translate("Quenvo", text, translatorComment): the one
/// context "Quenvo" is the application's string table.

/// A name-valued enumeration.
template<typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
    { EnumNames<E>::coded } -> std::convertible_to<bool>;
};

/// The raw value of `value`: its case name. It is also the `id` pickers use.
template<NamedEnum E>
QString rawValue(E value)
{
    const std::string_view name = EnumNames<E>::names.at(std::size_t(value));
    return QLatin1String(name.data(), qsizetype(name.size()));
}

/// The case whose name is exactly `raw` (case-sensitive), or no value.
template<NamedEnum E>
std::optional<E> fromRaw(QStringView raw)
{
    const auto &names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (raw == QLatin1String(names[i].data(), qsizetype(names[i].size())))
            return E(i);
    return std::nullopt;
}

/// Every case in declaration order.
template<NamedEnum E>
constexpr auto allCases()
{
    std::array<E, EnumNames<E>::names.size()> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i] = E(i);
    return cases;
}

/// Hashes a case as its raw value, so QHash and QSet take these enums as keys.
template<NamedEnum E>
size_t qHash(E value, size_t seed = 0) noexcept
{
    const std::string_view name = EnumNames<E>::names[std::size_t(value)];
    return qHash(QLatin1String(name.data(), qsizetype(name.size())), seed);
}

/// A coded name-valued enumeration is a JSON string holding its case name;
/// any other string or type is a decoding error.
namespace Json {

template<NamedEnum E>
    requires(EnumNames<E>::coded)
struct Codec<E>
{
    static Value encode(E value) { return std::string(EnumNames<E>::names.at(std::size_t(value))); }
    static E decode(const Value &json)
    {
        const QString name = Codec<QString>::decode(json);
        if (const auto value = fromRaw<E>(name))
            return *value;
        throw DecodeError('"' + name.toStdString() + "\" is no case name");
    }
};

} // namespace Json
