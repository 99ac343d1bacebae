// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/AppEnvironment.h"

#include "Core/Settings/SettingsStore.h"

#include <stdexcept>

namespace {

// Builds the service container and refuses an incomplete one. Each constructor argument passes
// through this check on its way into its const field, so a finished container holds no null
// pointer. The first null throws std::invalid_argument, whose text names what is absent, as in
// "AppEnvironment needs a settings store".
template<typename T>
std::shared_ptr<T> required(std::shared_ptr<T> value, const char *field)
{
    if (!value)
        throw std::invalid_argument(std::string("AppEnvironment needs a ") + field);
    return value;
}

} // namespace

// The arguments are taken by value and moved, so ownership passes to the fields without extra
// reference counting. Members are initialised in the order the class declares them, so with
// several nulls the one declared first is reported. A throw releases the fields already set, and
// no container comes into being. A new service needs a parameter, a field and a required() line
// here.
AppEnvironment::AppEnvironment(std::shared_ptr<SettingsStore> settings_,
                               std::shared_ptr<TranscriptionEngineProtocol> engine_,
                               std::shared_ptr<AudioCaptureServiceProtocol> audio_,
                               std::shared_ptr<VADServiceProtocol> vad_,
                               std::shared_ptr<TextEnhancerProtocol> enhancer_,
                               std::shared_ptr<InsertionServiceProtocol> insertion_,
                               std::shared_ptr<HotkeyServiceProtocol> hotkeys_,
                               std::shared_ptr<HistoryStoreProtocol> history_,
                               std::shared_ptr<ProfileServiceProtocol> profiles_,
                               std::shared_ptr<PermissionsServiceProtocol> permissions_,
                               std::shared_ptr<ModelManagerProtocol> models_,
                               std::shared_ptr<PolishModelManaging> polishModels_,
                               std::shared_ptr<UpdateServiceProtocol> updates_)
    : settings(required(std::move(settings_), "settings store"))
    , engine(required(std::move(engine_), "transcription engine"))
    , audio(required(std::move(audio_), "audio capture service"))
    , vad(required(std::move(vad_), "voice-activity detector"))
    , enhancer(required(std::move(enhancer_), "text enhancer"))
    , insertion(required(std::move(insertion_), "insertion service"))
    , hotkeys(required(std::move(hotkeys_), "hotkey service"))
    , history(required(std::move(history_), "history store"))
    , profiles(required(std::move(profiles_), "profile service"))
    , permissions(required(std::move(permissions_), "permissions service"))
    , models(required(std::move(models_), "model manager"))
    , polishModels(required(std::move(polishModels_), "polish model manager"))
    , updates(required(std::move(updates_), "update service"))
{
}
