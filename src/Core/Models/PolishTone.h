// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

/// Whether the local language model rewrites the final text ("AI Polish").
/// Its JSON form decodes leniently: "raw" is `raw`, any other string `cleanup`.
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<PolishTone>() and allCases<PolishTone>().
enum class PolishTone { raw, cleanup };

template<>
struct EnumNames<PolishTone>
{
    static constexpr std::array<std::string_view, 2> names{"raw", "cleanup"};
    static constexpr bool coded = false;
};

/// "Off" or "On", localised.
QString displayName(PolishTone value);

namespace Json {

/// Lenient: a JSON string "raw" is `raw`; any other string (the empty one and
/// "Raw" included) is `cleanup`; a value that is not a string is an error.
template<>
struct Codec<PolishTone>
{
    static Value encode(PolishTone value) { return rawValue(value).toStdString(); }
    static PolishTone decode(const Value &json);
};

} // namespace Json
