// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/AudioCaptureServiceProtocol.h"
#include "Core/Contracts/HistoryStoreProtocol.h"
#include "Core/Contracts/HotkeyServiceProtocol.h"
#include "Core/Contracts/InsertionServiceProtocol.h"
#include "Core/Contracts/ModelManagerProtocol.h"
#include "Core/Contracts/PermissionsServiceProtocol.h"
#include "Core/Contracts/PolishModelManaging.h"
#include "Core/Contracts/ProfileServiceProtocol.h"
#include "Core/Contracts/TextEnhancerProtocol.h"
#include "Core/Contracts/TranscriptionEngineProtocol.h"
#include "Core/Contracts/UpdateServiceProtocol.h"
#include "Core/Contracts/VADServiceProtocol.h"

#include <memory>

class SettingsStore;

/// The service container: the settings store and one instance of each of the
/// twelve services, each reached only through its contract. Every holder
/// shares the same instances; the fields are fixed at creation. The
/// application builds one container of live services in its composition root;
/// tests build one from the mocks (see MockEnvironment) or their own fakes.
class AppEnvironment
{
public:
    /// Takes the thirteen values in field order; none may be null.
    AppEnvironment(std::shared_ptr<SettingsStore> settings,
                   std::shared_ptr<TranscriptionEngineProtocol> engine,
                   std::shared_ptr<AudioCaptureServiceProtocol> audio,
                   std::shared_ptr<VADServiceProtocol> vad,
                   std::shared_ptr<TextEnhancerProtocol> enhancer,
                   std::shared_ptr<InsertionServiceProtocol> insertion,
                   std::shared_ptr<HotkeyServiceProtocol> hotkeys,
                   std::shared_ptr<HistoryStoreProtocol> history,
                   std::shared_ptr<ProfileServiceProtocol> profiles,
                   std::shared_ptr<PermissionsServiceProtocol> permissions,
                   std::shared_ptr<ModelManagerProtocol> models,
                   std::shared_ptr<PolishModelManaging> polishModels,
                   std::shared_ptr<UpdateServiceProtocol> updates);

    /// The composition root: a new container of the live services around
    /// `settings`, built in their fixed order, with one model manager shared
    /// by the transcription engine and `models`. Called once at launch, on
    /// the main thread. Defined in src/App (AppEnvironmentLive.cpp), which
    /// links the services.
    static std::shared_ptr<AppEnvironment> live(std::shared_ptr<SettingsStore> settings);

    /// The one settings store of the process.
    const std::shared_ptr<SettingsStore> settings;
    /// Streaming recognition.
    const std::shared_ptr<TranscriptionEngineProtocol> engine;
    /// Microphone capture.
    const std::shared_ptr<AudioCaptureServiceProtocol> audio;
    /// Voice-activity detection.
    const std::shared_ptr<VADServiceProtocol> vad;
    /// Text enhancement and polish.
    const std::shared_ptr<TextEnhancerProtocol> enhancer;
    /// Target application and text delivery.
    const std::shared_ptr<InsertionServiceProtocol> insertion;
    /// Global shortcuts.
    const std::shared_ptr<HotkeyServiceProtocol> hotkeys;
    /// Dictation history.
    const std::shared_ptr<HistoryStoreProtocol> history;
    /// Per-application configuration.
    const std::shared_ptr<ProfileServiceProtocol> profiles;
    /// System permissions.
    const std::shared_ptr<PermissionsServiceProtocol> permissions;
    /// Speech model files.
    const std::shared_ptr<ModelManagerProtocol> models;
    /// Polish model files.
    const std::shared_ptr<PolishModelManaging> polishModels;
    /// Software updates.
    const std::shared_ptr<UpdateServiceProtocol> updates;
};
