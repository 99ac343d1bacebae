// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

/// How a shortcut drives a session: held for its length, or pressed once to
/// start and again to stop.
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<HotkeyActivationMode>() and allCases<HotkeyActivationMode>().
enum class HotkeyActivationMode { holdToTalk, toggle };

template<>
struct EnumNames<HotkeyActivationMode>
{
    static constexpr std::array<std::string_view, 2> names{"holdToTalk", "toggle"};
    static constexpr bool coded = true;
};

/// The picker label, localised.
QString displayName(HotkeyActivationMode value);
