// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

/// Where the heads-up display is placed.
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<HUDPosition>() and allCases<HUDPosition>().
enum class HUDPosition { bottomCenter, bottomLeading, bottomTrailing, topCenter, nearCursor };

template<>
struct EnumNames<HUDPosition>
{
    static constexpr std::array<std::string_view, 5> names{"bottomCenter", "bottomLeading", "bottomTrailing", "topCenter", "nearCursor"};
    static constexpr bool coded = true;
};

/// The picker label, localised.
QString displayName(HUDPosition value);
