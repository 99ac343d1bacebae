// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

/// Which streaming recognition model a session uses.
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<ModelKind>() and allCases<ModelKind>().
enum class ModelKind { english, multilingual };

template<>
struct EnumNames<ModelKind>
{
    static constexpr std::array<std::string_view, 2> names{"english", "multilingual"};
    static constexpr bool coded = true;
};

/// The picker label, localised.
QString displayName(ModelKind value);

/// The two-letter badge, localised.
QString shortName(ModelKind value);

/// The trade-offs line under the picker option, localised.
QString blurb(ModelKind value);
