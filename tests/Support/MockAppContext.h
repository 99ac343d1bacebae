// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Runtime/VirtualClock.h"

#include <QTemporaryDir>

#include <memory>

class AppContext;
class AppCoordinator;
class AppEnvironment;
class AudioCaptureServiceProtocol;
class CoordinatorCommands;
class FakeFileTranscriptionService;
class FileTranscriptionModel;
class ModelManagerProtocol;
class SettingsStore;

/// The running application as pages see it, over stand-ins: settings in a
/// temporary folder, a coordinator on virtual time over the given services
/// (the inert mocks by default), the interface commands, a file-transcription
/// queue over a fake service, and the AppContext that QML pages read, made
/// the current instance for the fixture's life.
class MockAppContext
{
public:
    /// Services: `makeEnv(settings)`, or the inert mocks (seeded with a few
    /// history entries and granted permissions when `seeded`).
    explicit MockAppContext(bool seeded = false);
    explicit MockAppContext(const std::function<std::shared_ptr<AppEnvironment>(std::shared_ptr<SettingsStore>)> &makeEnv);
    ~MockAppContext();

    /// The services of `env` with `models` as the model manager.
    static std::shared_ptr<AppEnvironment> withModels(const AppEnvironment &env,
                                                      std::shared_ptr<ModelManagerProtocol> models);

    /// The services of `env` with `audio` as the capture service.
    static std::shared_ptr<AppEnvironment> withAudio(const AppEnvironment &env,
                                                     std::shared_ptr<AudioCaptureServiceProtocol> audio);

    VirtualClock clock;
    SettingsStore &settings() const { return *m_settings; }
    AppCoordinator &coordinator() const { return *m_coordinator; }
    CoordinatorCommands &commands() const { return *m_commands; }
    FakeFileTranscriptionService &fileService() const { return *m_fileService; }
    FileTranscriptionModel &fileTranscription() const { return *m_fileTranscription; }
    AppContext &context() const { return *m_context; }
    /// How often the commands asked to bring the application forward.
    int activations() const { return m_activations; }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<SettingsStore> m_settings;
    std::unique_ptr<AppCoordinator> m_coordinator;
    std::unique_ptr<CoordinatorCommands> m_commands;
    std::shared_ptr<FakeFileTranscriptionService> m_fileService;
    std::unique_ptr<FileTranscriptionModel> m_fileTranscription;
    std::unique_ptr<AppContext> m_context;
    int m_activations = 0;
};
