// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/QuenvoApp.h"

#include "App/AppDelegate.h"
#include "App/ApplicationWindowLoader.h"
#include "App/HiddenWindowRelief.h"
#include "App/LaunchAtLoginSetting.h"
#include "App/OnboardingWindow.h"
#include "App/SingleInstance.h"
#include "App/WindowPictures.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Logging/Log.h"
#include "Core/Settings/AppLanguage.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/FileTranscription/FileTranscriptionModel.h"
#include "Features/Main/AppContext.h"
#include "Features/Main/CoordinatorCommands.h"
#include "Features/Main/RunningAppsSource.h"
#include "Features/MenuBar/TrayIcon.h"
#include "Features/MenuBar/TrayPanel.h"
#include "Platform/X11/X11TrayHostMonitor.h"
#include "Services/FileTranscription/FileTranscriptionService.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

QuenvoApp::QuenvoApp()
    : m_instance(std::make_unique<SingleInstance>())
    , m_delegate(std::make_unique<AppDelegate>())
{
}

QuenvoApp::~QuenvoApp()
{
    // The window and the tray read the commands, which read the coordinator.
    m_trayIcon.reset();
    m_trayPanel.reset();
    m_onboarding.reset();
    m_engine.reset();
    AppContext::setInstance(nullptr);
    m_context.reset();
    m_runningApps.reset();
    m_fileTranscription.reset();
    m_commands.reset();
}

int QuenvoApp::run()
{
    if (m_instance->forwardToRunningInstance()) {
        Log::app().info(QStringLiteral("Quenvo already runs: asked it to come forward"));
        return 0;
    }
    // Closing the window leaves the shortcuts working; the tray or a second
    // launch brings the window back.
    QApplication::setQuitOnLastWindowClosed(false);
    // The windows are built once, in the stored language: it must be in
    // place before the first of them loads.
    AppLanguage::apply(m_delegate->settings().uiLanguage());
    if (!openScenes())
        return 1;
    connect(m_instance.get(), &SingleInstance::activationRequested, m_delegate.get(),
            &AppDelegate::applicationShouldHandleReopen);
    connect(qApp, &QCoreApplication::aboutToQuit, m_delegate.get(), &AppDelegate::applicationWillTerminate);
    m_delegate->applicationDidFinishLaunching();
    watchSettings();
    startMainWindow();
    return QApplication::exec();
}

bool QuenvoApp::openScenes()
{
    AppDelegate &delegate = *m_delegate;
    // QML takes its Theme singleton once, at the first page that reads it:
    // the theme that follows the appearance setting and the desktop must be
    // that instance, so it is in place before any window loads.
    delegate.applyAppearance();
    m_commands = std::make_unique<CoordinatorCommands>(delegate.coordinator(), [&delegate] {
        delegate.applicationShouldHandleReopen();
    });
    m_fileTranscription =
        std::make_unique<FileTranscriptionModel>(std::make_shared<FileTranscriptionService>());
    m_context = std::make_unique<AppContext>(delegate.coordinator(), delegate.settings(), *m_commands,
                                             *m_fileTranscription);
    m_runningApps = std::make_unique<RunningAppsSource>(delegate.runningApplications());
    m_context->setRunningApps(m_runningApps.get());
    AppContext::setInstance(m_context.get());
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // A first run shows the onboarding window alone; the main window follows
    // when it is done.
    m_mainWindow = ApplicationWindowLoader::loadMainWindow(*m_engine, delegate.settings().hasCompletedOnboarding());
    if (!m_mainWindow)
        return false;
    delegate.setMainWindow(m_mainWindow);
    auto *relief = new HiddenWindowRelief(*m_mainWindow, *m_engine, this);
    connect(&delegate.coordinator(), &AppCoordinator::selectedSectionChanged, relief, &HiddenWindowRelief::schedule);
    m_onboarding = std::make_unique<OnboardingWindow>(*m_engine);
    delegate.setOnboardingWindow(m_onboarding.get());
    openTray();
    m_pictures = WindowPictures::offer();
    return true;
}

void QuenvoApp::openTray()
{
    AppDelegate &delegate = *m_delegate;
    m_trayHosts = std::make_unique<X11TrayHostMonitor>();
    m_trayPanel = std::make_unique<TrayPanel>(*m_engine);
    m_trayIcon = std::make_unique<TrayIcon>(delegate.coordinator(), delegate.settings(), *m_trayHosts);
    connect(m_trayIcon.get(), &TrayIcon::activated, m_trayPanel.get(), &TrayPanel::toggle);
}

void QuenvoApp::watchSettings()
{
    SettingsStore &settings = m_delegate->settings();
    connect(&settings, &SettingsStore::appearanceChanged, m_delegate.get(), &AppDelegate::applyAppearance);
    connect(&settings, &SettingsStore::showDockIconChanged, m_delegate.get(), &AppDelegate::applyActivationPolicy);
    AppCoordinator &coordinator = m_delegate->coordinator();
    m_launchAtLogin = new LaunchAtLoginSetting(
        settings, [&coordinator](const QString &problem) { coordinator.setErrorBanner(problem); }, this);
}

void QuenvoApp::startMainWindow()
{
    // Once the window is on screen: the taskbar state needs its native window.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_delegate->applyAppearance();
            m_delegate->applyActivationPolicy();
            m_launchAtLogin->apply();
        },
        Qt::QueuedConnection);
}
