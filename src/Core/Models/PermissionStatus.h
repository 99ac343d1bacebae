// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

/// The state of one permission.
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<PermissionStatus>() and allCases<PermissionStatus>().
enum class PermissionStatus { granted, denied, notDetermined, restricted };

template<>
struct EnumNames<PermissionStatus>
{
    static constexpr std::array<std::string_view, 4> names{"granted", "denied", "notDetermined", "restricted"};
    static constexpr bool coded = false;
};
