// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class ActiveAppTracker;
class AppCoordinator;
class AppEnvironment;
class Clock;
class LiveHUD;
class LiveDesktopActions;
class OnboardingWindow;
class QWindow;
class RunningApplications;
class SettingsStore;
class Theme;
class DesktopAppearance;

/// The composition point of the running process: owns the settings store,
/// the service container and the coordinator (created on first use, in that
/// order), and carries out what happens at launch, at quit and when a second
/// launch asks for the window. Main thread only.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    /// Creates nothing yet.
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    /// The one settings store, loaded on first read.
    SettingsStore &settings();
    /// The one service container of live services, built on first read.
    const std::shared_ptr<AppEnvironment> &env();
    /// The one coordinator, built on first read over env().
    AppCoordinator &coordinator();
    /// The applications running on the desktop, over the coordinator's
    /// window tracker; built with the coordinator.
    RunningApplications &runningApplications();

    /// Launch: interface language, logging level, taskbar presence,
    /// appearance, the HUD controller, then the start-up sequence in the
    /// background. Once.
    void applicationDidFinishLaunching();
    /// Quit: stops the shortcut watch and the permission monitor and puts
    /// back any clipboard still borrowed by a paste.
    void applicationWillTerminate();
    /// A later launch (or the desktop) asks for the application: opens the
    /// main window.
    void applicationShouldHandleReopen();

    /// Applies the appearance setting (system, light or dark).
    void applyAppearance();
    /// Applies the taskbar setting to the main window; when shown, brings the
    /// window forward unless another application has the focus.
    void applyActivationPolicy();

    /// The design tokens QML draws with, following the appearance setting
    /// and the desktop's colour scheme; made the QML instance on first read.
    Theme &theme();

    /// Leaves the floating dictation display out; before launch. Only a
    /// build that measures the display's cost calls this.
    void leaveOutHud() { m_showsHud = false; }

    /// The main window the apply operations and window requests act on.
    void setMainWindow(QWindow *window);
    /// The first-run window the coordinator opens and closes by its identifier.
    void setOnboardingWindow(OnboardingWindow *window);

private:
    void showMainWindow();
    void openWindow(const QString &id);
    void dismissWindow(const QString &id);
    void applyPalette();
    void watchCoordinator();
    /// Tells the user (log and coordinator) what works in this desktop session,
    /// and about a settings file found damaged.
    void announceSession();

    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<ActiveAppTracker> m_tracker;
    std::unique_ptr<RunningApplications> m_runningApps;
    std::shared_ptr<SettingsStore> m_settings;
    std::shared_ptr<AppEnvironment> m_env;
    std::unique_ptr<AppCoordinator> m_coordinator;
    std::unique_ptr<LiveHUD> m_hud;
    std::unique_ptr<DesktopAppearance> m_desktopAppearance;
    std::unique_ptr<Theme> m_theme;
    QPointer<QWindow> m_mainWindow;
    QPointer<OnboardingWindow> m_onboarding;
    bool m_terminated = false;
    bool m_showsHud = true;
};
