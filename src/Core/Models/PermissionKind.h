// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

/// A system permission the application needs.
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<PermissionKind>() and allCases<PermissionKind>().
enum class PermissionKind { microphone, accessibility, inputMonitoring };

template<>
struct EnumNames<PermissionKind>
{
    static constexpr std::array<std::string_view, 3> names{"microphone", "accessibility", "inputMonitoring"};
    static constexpr bool coded = false;
};

/// The permission's name, localised.
QString displayName(PermissionKind value);
