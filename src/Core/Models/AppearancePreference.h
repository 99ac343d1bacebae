// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

/// Light or dark appearance, or follow the system.
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<AppearancePreference>() and allCases<AppearancePreference>().
enum class AppearancePreference { system, light, dark };

template<>
struct EnumNames<AppearancePreference>
{
    static constexpr std::array<std::string_view, 3> names{"system", "light", "dark"};
    static constexpr bool coded = true;
};
