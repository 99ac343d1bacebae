// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

class AppContext;
class RunningAppsSource;
class AppDelegate;
class FileTranscriptionModel;
class LaunchAtLoginSetting;
class OnboardingWindow;
class QQmlApplicationEngine;
class QQuickWindow;
class CoordinatorCommands;
class SingleInstance;
class TrayHostMonitor;
class TrayIcon;
class TrayPanel;
class WindowPictures;

/// The application description: the delegate, the main window with its menu
/// commands and the tray icon, and the reactions of the main window to the
/// settings it applies. Needs a QApplication. Main thread only.
class QuenvoApp : public QObject
{
    Q_OBJECT
public:
    QuenvoApp();
    ~QuenvoApp() override;

    /// Starts the application unless another instance runs (that one is
    /// asked to come forward instead). Returns the exit code: runs the event
    /// loop until the application quits.
    int run();

    /// The delegate (for tests).
    AppDelegate &delegate() { return *m_delegate; }

private:
    bool openScenes();
    void watchSettings();
    void startMainWindow();
    void openTray();

    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<CoordinatorCommands> m_commands;
    std::unique_ptr<FileTranscriptionModel> m_fileTranscription;
    std::unique_ptr<RunningAppsSource> m_runningApps;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<OnboardingWindow> m_onboarding;
    std::unique_ptr<TrayHostMonitor> m_trayHosts;
    std::unique_ptr<TrayIcon> m_trayIcon;
    std::unique_ptr<TrayPanel> m_trayPanel;
    std::unique_ptr<WindowPictures> m_pictures;
    QQuickWindow *m_mainWindow = nullptr;
    LaunchAtLoginSetting *m_launchAtLogin = nullptr;
};
