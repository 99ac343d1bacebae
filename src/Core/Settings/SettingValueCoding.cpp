// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Settings/SettingValueCoding.h"

#include <algorithm>
#include <cmath>

int SettingValueCoding::clampedInt(const Json::Value &json, int lo, int hi)
{
    double number = 0;
    if (json.is_number_unsigned())
        number = double(std::min<std::uint64_t>(json.get<std::uint64_t>(), std::uint64_t(hi) + 1));
    else if (json.is_number_integer())
        number = double(std::clamp<std::int64_t>(json.get<std::int64_t>(), std::int64_t(lo) - 1, std::int64_t(hi) + 1));
    else if (json.is_number_float())
        number = json.get<double>();
    else
        throw Json::DecodeError("expected an integer");
    if (!std::isfinite(number) || std::trunc(number) != number)
        throw Json::DecodeError("expected a whole number");
    return int(std::clamp(number, double(lo), double(hi)));
}

bool SettingValueCoding::isWhole(const QByteArray &bytes, int decoded)
{
    const Json::Value json = Json::parse(bytes);
    // A clamped result differs from the stored number: 5000000000 decoded as 2147483647 gives
    // false.
    return json.is_number() && json.get<double>() == double(decoded);
}
