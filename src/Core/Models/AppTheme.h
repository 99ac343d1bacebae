// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

/// The accent colour theme.
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<AppTheme>() and allCases<AppTheme>().
enum class AppTheme { violet, ocean, teal, forest, rose, graphite };

template<>
struct EnumNames<AppTheme>
{
    static constexpr std::array<std::string_view, 6> names{"violet", "ocean", "teal", "forest", "rose", "graphite"};
    static constexpr bool coded = true;
};

/// The theme's name, localised.
QString displayName(AppTheme value);
