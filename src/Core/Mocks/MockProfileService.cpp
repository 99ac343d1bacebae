// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockProfileService.h"

// Fills a default configuration in two steps: first the fixed latency and formatting, then the
// preset's values if there is one.
ResolvedDictationConfig MockProfileService::resolveConfig(const FrontmostApp &, const std::optional<HotkeyPreset> &preset)
{
    ResolvedDictationConfig config;
    config.latency = LatencyPreset::balanced;
    config.formatting = {true, true, false, false};
    // Without a preset the remaining fields keep the defaults of ResolvedDictationConfig.
    if (!preset)
        return config;
    config.model = preset->model.value_or(ModelKind::english);
    config.language = preset->language;
    config.insertMode = preset->insertMode.value_or(InsertMode::directInsert);
    config.polish = preset->polish.value_or(PolishTone::raw);
    config.activation = preset->activation;
    return config;
}
