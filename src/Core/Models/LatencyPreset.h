// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

/// The latency variant of the streaming models: each stands for one chunk
/// length (turbo 560 ms, balanced 1120 ms, accurate 2240 ms).
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<LatencyPreset>() and allCases<LatencyPreset>().
enum class LatencyPreset { turbo, balanced, accurate };

template<>
struct EnumNames<LatencyPreset>
{
    static constexpr std::array<std::string_view, 3> names{"turbo", "balanced", "accurate"};
    static constexpr bool coded = true;
};

/// The preset's name, localised.
QString displayName(LatencyPreset value);

/// The one-line description under the name, localised.
QString detail(LatencyPreset value);

/// The preset at a position of the three-step latency slider: the index is
/// rounded half away from zero; 0 is turbo, 1 balanced, every other whole
/// number (negative ones included) accurate. A non-finite index gives
/// balanced, the default.
LatencyPreset latencyPresetFromSliderIndex(double index);
