// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/ProfileServiceProtocol.h"

/// Resolves from the preset alone, ignoring the application: its overrides,
/// else english, directInsert and raw; latency balanced; formatting with
/// capitalisation and punctuation clean-up on; the preset's activation, else
/// hold-to-talk.
class MockProfileService : public ProfileServiceProtocol
{
public:
    ResolvedDictationConfig resolveConfig(const FrontmostApp &target, const std::optional<HotkeyPreset> &preset) override;
};
