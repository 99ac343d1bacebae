// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Main/AppContext.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/FileTranscription/FileTranscriptionModel.h"
#include "Features/Main/CoordinatorCommands.h"

#include <QJSEngine>

namespace {
// Keeps the application context that C++ sets and QML asks for. setInstance() must run before the
// QML engine calls create(); the pointer is weak, so it owns nothing.
QPointer<AppContext> current;
}

AppContext::AppContext(AppCoordinator &coordinator, SettingsStore &settings, CoordinatorCommands &commands,
                       FileTranscriptionModel &fileTranscription, QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
    , m_settings(settings)
    , m_commands(commands)
    , m_fileTranscription(fileTranscription)
{
}

AppContext::~AppContext()
{
    // Clears only itself: destroying an earlier context leaves a newer one set.
    if (current == this)
        current = nullptr;
}

const std::shared_ptr<AppEnvironment> &AppContext::env() const
{
    return m_coordinator.env();
}

void AppContext::setInstance(AppContext *context)
{
    current = context;
}

AppContext *AppContext::instance()
{
    return current;
}

AppContext *AppContext::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT_X(current, "AppContext::create", "no application context was set before QML asked for it");
    // Q_ASSERT_X is compiled out of release builds, so this check stops those as well.
    if (!current)
        qFatal("AppContext: no application context was set before a page loaded");
    // Otherwise the engine would own the singleton and could delete an object that belongs to C++.
    QJSEngine::setObjectOwnership(current, QJSEngine::CppOwnership);
    return current;
}
