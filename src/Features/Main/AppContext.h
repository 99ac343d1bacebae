// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include <memory>

class AppCoordinator;
class AppEnvironment;
class CoordinatorCommands;
class FileTranscriptionModel;
class QJSEngine;
class QQmlEngine;
class RunningAppsSource;
class SettingsStore;

Q_MOC_INCLUDE("Core/Coordinator/AppCoordinator.h")
Q_MOC_INCLUDE("Core/Settings/SettingsStore.h")
Q_MOC_INCLUDE("Features/FileTranscription/FileTranscriptionModel.h")
Q_MOC_INCLUDE("Features/Main/CoordinatorCommands.h")
Q_MOC_INCLUDE("Features/Main/RunningAppsSource.h")

/// What the pages reach the running application through: the instances the
/// composition root built. Pages hand these to their view models as required
/// properties, so a view model never looks anything up by itself and tests
/// build it over fakes. Main thread only.
class AppContext : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The one dictation coordinator.
    Q_PROPERTY(AppCoordinator *coordinator READ coordinator CONSTANT)
    /// The one settings store.
    Q_PROPERTY(SettingsStore *settings READ settings CONSTANT)
    /// The interface's commands over the coordinator.
    Q_PROPERTY(CoordinatorCommands *commands READ commands CONSTANT)
    /// The file-transcription queue of the main window; it outlives page switches.
    Q_PROPERTY(FileTranscriptionModel *fileTranscription READ fileTranscription CONSTANT)
    /// The applications running on the desktop; null until the application sets them.
    Q_PROPERTY(RunningAppsSource *runningApps READ runningApps CONSTANT)

public:
    /// Every argument must outlive the context.
    AppContext(AppCoordinator &coordinator, SettingsStore &settings, CoordinatorCommands &commands,
               FileTranscriptionModel &fileTranscription, QObject *parent = nullptr);
    ~AppContext() override;

    AppCoordinator *coordinator() const { return &m_coordinator; }
    SettingsStore *settings() const { return &m_settings; }
    CoordinatorCommands *commands() const { return &m_commands; }
    FileTranscriptionModel *fileTranscription() const { return &m_fileTranscription; }
    RunningAppsSource *runningApps() const { return m_runningApps; }
    /// Sets the running applications pages offer; `apps` must outlive the
    /// context. Set it before the first page loads.
    void setRunningApps(RunningAppsSource *apps) { m_runningApps = apps; }
    /// The service container of the coordinator.
    const std::shared_ptr<AppEnvironment> &env() const;

    /// Makes `context` the instance QML gets (null to forget it); the caller
    /// keeps ownership. Set it before the first page loads.
    static void setInstance(AppContext *context);
    /// The instance set, or null.
    static AppContext *instance();
    /// The QML singleton factory: instance(), owned by C++. Loading a page
    /// before an instance was set is a programming error and aborts.
    static AppContext *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

private:
    AppCoordinator &m_coordinator;
    SettingsStore &m_settings;
    CoordinatorCommands &m_commands;
    FileTranscriptionModel &m_fileTranscription;
    RunningAppsSource *m_runningApps = nullptr;
};
