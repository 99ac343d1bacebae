// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

/// The sort key of the History page, in menu order.
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<HistorySortField>() and allCases<HistorySortField>().
enum class HistorySortField { date, app, duration };

template<>
struct EnumNames<HistorySortField>
{
    static constexpr std::array<std::string_view, 3> names{"date", "app", "duration"};
    static constexpr bool coded = false;
};
