// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/ProfileServiceProtocol.h"

class SettingsStore;

/// Works out the effective configuration of one dictation from three layers:
/// the shortcut preset that started it, the target application's profile and
/// the global settings. Reads the settings afresh on every call, so changes
/// apply from the next dictation on. Main thread only.
class LiveProfileService : public ProfileServiceProtocol
{
public:
    /// `settings` must outlive the service.
    explicit LiveProfileService(SettingsStore &settings);

    /// For model, language, insert mode and polish the preset wins over the
    /// profile, which wins over the settings; the language only counts for
    /// the multilingual model. Formatting comes from the profile or the
    /// settings, latency from the settings, activation from the preset
    /// (hold-to-talk without one). Aborts when called off the main thread.
    ResolvedDictationConfig resolveConfig(const FrontmostApp &app, const std::optional<HotkeyPreset> &preset) override;

private:
    ResolvedDictationConfig resolveConfigOnMainActor(const FrontmostApp &app,
                                                     const std::optional<HotkeyPreset> &preset) const;

    SettingsStore &m_settings;
};
