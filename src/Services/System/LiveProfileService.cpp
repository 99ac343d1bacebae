// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiveProfileService.h"

#include "Core/Settings/SettingsStore.h"

#include <QThread>

namespace {

// The first present value of the layers, else the fallback.
template<typename T>
T firstOf(const std::optional<T> &first, const std::optional<T> &second, const T &fallback)
{
    // Presence decides, not the value: a layer that explicitly holds false or the first enumerator
    // still wins over the layers after it.
    return first ? *first : second ? *second : fallback;
}

// One override of a layer that may be missing altogether.
template<typename T, typename Layer>
std::optional<T> field(const std::optional<Layer> &layer, std::optional<T> Layer::*member)
{
    // A missing layer and a layer that leaves this member unset both give nullopt, so firstOf()
    // moves on to the next layer in either case.
    return layer ? (*layer).*member : std::nullopt;
}

} // namespace

LiveProfileService::LiveProfileService(SettingsStore &settings)
    : m_settings(settings)
{
}

ResolvedDictationConfig LiveProfileService::resolveConfig(const FrontmostApp &app,
                                                          const std::optional<HotkeyPreset> &preset)
{
    // The store belongs to the main thread; reading it elsewhere is a bug.
    if (QThread::currentThread() != m_settings.thread())
        qFatal("LiveProfileService::resolveConfig called off the main thread");
    return resolveConfigOnMainActor(app, preset);
}

ResolvedDictationConfig LiveProfileService::resolveConfigOnMainActor(const FrontmostApp &app,
                                                                     const std::optional<HotkeyPreset> &preset) const
{
    // An application without a profile gives nullopt, and the fields below then fall through to
    // the global settings.
    const std::optional<AppProfile> profile = m_settings.profile(app.bundleID);
    ResolvedDictationConfig config;
    config.model = firstOf(field(preset, &HotkeyPreset::model), field(profile, &AppProfile::model), m_settings.primaryModel());
    // This tests the model already resolved above, so the model must be set first. For other
    // models the language keeps the default of ResolvedDictationConfig, even if the preset or
    // profile names one.
    if (config.model == ModelKind::multilingual)
        config.language = firstOf(field(preset, &HotkeyPreset::language), field(profile, &AppProfile::language),
                                  m_settings.multilingualLanguage());
    config.latency = m_settings.defaultLatency();
    config.insertMode = firstOf(field(preset, &HotkeyPreset::insertMode), field(profile, &AppProfile::insertMode),
                                m_settings.defaultInsertMode());
    // The global setting is a plain switch, so it can only stand for cleanup or raw. A preset
    // holding raw still turns polishing off while the switch is on, because raw is a present
    // value.
    config.polish = firstOf(field(preset, &HotkeyPreset::polish), field(profile, &AppProfile::polish),
                            m_settings.polishEnabled() ? PolishTone::cleanup : PolishTone::raw);
    // The preset is not asked here, and a profile's formatting replaces the global one as a whole;
    // the two are not merged.
    config.formatting = field(profile, &AppProfile::formatting).value_or(m_settings.formatting());
    config.activation = preset ? preset->activation : HotkeyActivationMode::holdToTalk;
    return config;
}
