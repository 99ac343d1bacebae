// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

/// How the final text is delivered.
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<InsertMode>() and allCases<InsertMode>().
enum class InsertMode { directInsert, clipboard, both };

template<>
struct EnumNames<InsertMode>
{
    static constexpr std::array<std::string_view, 3> names{"directInsert", "clipboard", "both"};
    static constexpr bool coded = true;
};

/// The picker label, localised.
QString displayName(InsertMode value);
