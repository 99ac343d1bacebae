// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/MockAppContext.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/FileTranscription/FileTranscriptionModel.h"
#include "Features/Main/AppContext.h"
#include "Features/Main/CoordinatorCommands.h"
#include "Support/FakeFileTranscriptionService.h"

#include <QSettings>

// Assembles the application's objects over mock services for a test. This constructor hands a
// factory to the other one, which builds from the inside out: settings, coordinator, commands,
// file transcription, then the context that refers to them. The context is published as the
// current instance last and withdrawn first.
MockAppContext::MockAppContext(bool seeded)
    : MockAppContext([seeded](std::shared_ptr<SettingsStore> settings) {
        return MockEnvironment::make(std::move(settings), seeded);
    })
{
}

// The header's member order matters: m_dir has to exist before the settings file path is formed,
// and destruction in reverse order removes the context before the objects it refers to.
MockAppContext::MockAppContext(
    const std::function<std::shared_ptr<AppEnvironment>(std::shared_ptr<SettingsStore>)> &makeEnv)
    : m_settings(std::make_shared<SettingsStore>(
          std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("Quenvo.conf")), QSettings::NativeFormat)))
{
    m_coordinator = std::make_unique<AppCoordinator>(makeEnv(m_settings), clock);
    m_commands = std::make_unique<CoordinatorCommands>(*m_coordinator, [this] { ++m_activations; });
    m_fileService = std::make_shared<FakeFileTranscriptionService>();
    m_fileTranscription = std::make_unique<FileTranscriptionModel>(m_fileService);
    m_context = std::make_unique<AppContext>(*m_coordinator, *m_settings, *m_commands, *m_fileTranscription);
    AppContext::setInstance(m_context.get());
}

// Builds a new environment and leaves `env` as it is. The arguments follow the constructor's
// order, so a service added there has to be passed on here and in withAudio().
std::shared_ptr<AppEnvironment> MockAppContext::withModels(const AppEnvironment &env,
                                                          std::shared_ptr<ModelManagerProtocol> models)
{
    return std::make_shared<AppEnvironment>(env.settings, env.engine, env.audio, env.vad, env.enhancer, env.insertion,
                                            env.hotkeys, env.history, env.profiles, env.permissions, std::move(models),
                                            env.polishModels, env.updates);
}

std::shared_ptr<AppEnvironment> MockAppContext::withAudio(const AppEnvironment &env,
                                                         std::shared_ptr<AudioCaptureServiceProtocol> audio)
{
    return std::make_shared<AppEnvironment>(env.settings, env.engine, std::move(audio), env.vad, env.enhancer,
                                            env.insertion, env.hotkeys, env.history, env.profiles, env.permissions,
                                            env.models, env.polishModels, env.updates);
}

MockAppContext::~MockAppContext()
{
    // Done before the members go, so the current instance does not point to a destroyed context.
    AppContext::setInstance(nullptr);
}
