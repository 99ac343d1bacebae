// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/ResolvedDictationConfig.h"
#include "Core/Models/FrontmostApp.h"
#include "Core/Models/HotkeyPreset.h"

#include <optional>

/// The effective configuration of a session.
class ProfileServiceProtocol
{
public:
    virtual ~ProfileServiceProtocol() = default;

    /// Field by field: model, language, insert mode and polish from the
    /// preset's override, else the target's per-application profile, else the
    /// global settings; formatting from the profile, else the global settings;
    /// latency always from the global setting; activation from the preset,
    /// hold-to-talk without one. Main thread only.
    virtual ResolvedDictationConfig resolveConfig(const FrontmostApp &target,
                                                  const std::optional<HotkeyPreset> &preset) = 0;
};
