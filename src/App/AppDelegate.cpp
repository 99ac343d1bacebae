// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/AppDelegate.h"

#include "App/LiveDesktopActions.h"
#include "App/OnboardingWindow.h"
#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Logging/Log.h"
#include "Core/Runtime/SystemClock.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Runtime/ThreadAnchor.h"
#include "Core/Settings/AppLanguage.h"
#include "Core/Settings/SettingsStore.h"
#include "Core/Settings/ThemeCurrent.h"
#include "Core/Support/WindowId.h"
#include "DesignSystem/Theme.h"
#include "DesignSystem/WidgetPalette.h"
#include "Features/HUD/LiveHUD.h"
#include "Platform/Desktop/ActiveAppTracker.h"
#include "Platform/Desktop/AppDeactivationMonitor.h"
#include "Platform/Desktop/DesktopLayer.h"
#include "Platform/Desktop/OverlayDesktop.h"
#include "Platform/Desktop/RunningApplications.h"
#include "Platform/X11/X11DesktopEvents.h"
#include "Platform/X11/X11TaskbarPresence.h"
#include "Platform/Xdg/FileManagerRevealer.h"
#include "Platform/Xdg/PortalDesktopAppearance.h"
#include "Services/System/ClipboardPasteInsertionService.h"
#include "Services/Text/LiveTextEnhancer.h"

#include <QApplication>
#include <QWindow>

using namespace Qt::StringLiterals;

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
{
}

AppDelegate::~AppDelegate()
{
    // The coordinator's tasks reach into the container: it goes first.
    m_hud.reset();
    m_coordinator.reset();
    // The services end their streams as they go, which wakes the stream
    // routers from the event loop. At quit the loop has stopped: the routers
    // are let finish here instead of staying parked with what they hold.
    m_env.reset();
    QCoreApplication::sendPostedEvents(ThreadAnchor::forCurrentThread());
    if (Theme::instance() == m_theme.get())
        Theme::setInstance(nullptr);
}

SettingsStore &AppDelegate::settings()
{
    if (!m_settings)
        m_settings = std::make_shared<SettingsStore>();
    return *m_settings;
}

const std::shared_ptr<AppEnvironment> &AppDelegate::env()
{
    if (!m_env) {
        settings();
        m_env = AppEnvironment::live(m_settings);
    }
    return m_env;
}

AppCoordinator &AppDelegate::coordinator()
{
    if (!m_coordinator) {
        auto environment = env();
        m_clock = std::make_unique<SystemClock>();
        auto tracker = DesktopLayer::instance().makeActiveAppTracker();
        auto desktop = std::make_shared<LiveDesktopActions>(*tracker);
        m_coordinator = std::make_unique<AppCoordinator>(environment, *m_clock, desktop);
        // The HUD shows the polish only for languages the enhancer polishes.
        m_coordinator->setPolishLanguageRule(&LiveTextEnhancer::languageAllowsPolish);
        m_coordinator->setLifecyclePlatform(std::make_shared<FileManagerRevealer>(),
                                            std::make_shared<AppDeactivationMonitor>(*tracker),
                                            std::make_shared<X11DesktopEvents>(*tracker));
        m_runningApps = DesktopLayer::instance().makeRunningApplications(*tracker);
        m_tracker = std::move(tracker);
        m_coordinator->setOpenWindowAction([this](const QString &id) { openWindow(id); });
        m_coordinator->setDismissWindowAction([this](const QString &id) { dismissWindow(id); });
    }
    return *m_coordinator;
}

RunningApplications &AppDelegate::runningApplications()
{
    coordinator();
    return *m_runningApps;
}

void AppDelegate::applicationDidFinishLaunching()
{
    AppLanguage::apply(settings().uiLanguage());
    Log::setMinLevel(Log::levelFromSetting(settings().loggingLevel()));
    connect(&settings(), &SettingsStore::loggingLevelChanged, this,
            [this] { Log::setMinLevel(Log::levelFromSetting(settings().loggingLevel())); });
    applyActivationPolicy();
    applyAppearance();
    // Measurements of the display's cost run the same dictation without it;
    // a session without a way to show it above the others (it would take
    // the focus that the paste needs) runs without it too.
    if (m_showsHud) {
        if (auto overlay = DesktopLayer::instance().makeOverlayDesktop())
            m_hud = std::make_unique<LiveHUD>(coordinator(), settings(), *m_clock,
                                              [this] { return theme().reduceMotion(); }, std::move(overlay));
    }
    watchCoordinator();
    announceSession();
    connect(&DesktopLayer::instance(), &DesktopLayer::heldShortcutsChanged, this, &AppDelegate::announceSession);
    Tasks::detach(coordinator().bootstrap(), QStringLiteral("Start-up"));
}

void AppDelegate::announceSession()
{
    // What this session lacks, in words (none in an X11 session).
    const std::optional<QString> session = DesktopLayer::instance().choice().notice();
    if (session)
        Log::app().notice(*session);
    // Shortcuts the desktop holds may turn out missing later (the portal's
    // answer): told with the rest, and again when that changes.
    const std::optional<QString> held = DesktopLayer::instance().heldShortcuts().problemNotice();
    if (held)
        Log::hotkey().error(*held);
    // A damaged settings file is told once, with the session's notice.
    QStringList notices;
    for (const std::optional<QString> &notice : {settings().damageNotice(), session, held})
        if (notice)
            notices.append(*notice);
    coordinator().setSessionNotice(notices.isEmpty() ? std::nullopt : std::optional(notices.join(u"\n\n"_s)));
}

void AppDelegate::watchCoordinator()
{
    AppCoordinator &coordinator = *m_coordinator;
    connect(&coordinator, &AppCoordinator::loadedModelChanged, this, [&coordinator] {
        if (const auto model = coordinator.loadedModel())
            Log::engine().info([&]() -> QString { return u"Model ready: "_s + rawValue(*model); });
    });
    connect(&coordinator, &AppCoordinator::errorBannerChanged, this, [&coordinator] {
        if (const auto banner = coordinator.errorBanner())
            Log::ui().info([&]() -> QString { return u"Banner: "_s + *banner; });
    });
}

void AppDelegate::applicationWillTerminate()
{
    if (m_terminated || !m_coordinator)
        return;
    m_terminated = true;
    m_env->hotkeys->stop();
    m_env->permissions->stopMonitoring();
    // A paste that borrowed the clipboard gives it back before the process
    // (and with it the clipboard's owner) goes away.
    if (auto insertion = std::dynamic_pointer_cast<ClipboardPasteInsertionService>(m_env->insertion))
        insertion->flushPendingRestores();
}

void AppDelegate::applicationShouldHandleReopen()
{
    coordinator().openMain();
}

void AppDelegate::applyAppearance()
{
    theme().setAppearance(settings().appearance());
    applyPalette();
}

Theme &AppDelegate::theme()
{
    if (!m_theme) {
        m_desktopAppearance = std::make_unique<PortalDesktopAppearance>();
        m_theme = std::make_unique<Theme>(ThemeCurrent::shared(), m_desktopAppearance.get());
        Theme::setInstance(m_theme.get());
        // Qt's own controls follow the theme and the appearance (also
        // "system" following the desktop's scheme) as they change.
        connect(m_theme.get(), &Theme::colorsChanged, this, &AppDelegate::applyPalette);
    }
    return *m_theme;
}

void AppDelegate::applyPalette()
{
    // Qt's own controls and dialogs draw with the application palette. The
    // Quick windows take it up only from a change event, which Qt sends only
    // when the palette differs from the one set: a palette set before the
    // windows existed never reaches them. Each window is told.
    QApplication::setPalette(WidgetPalette::build(theme().current(), theme().palette()));
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        QEvent changed(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(window, &changed);
    }
}

void AppDelegate::applyActivationPolicy()
{
    if (!m_mainWindow)
        return;
    const bool shown = settings().showDockIcon();
    X11TaskbarPresence::apply(*m_mainWindow, shown);
    // Without forcing: come forward only when nothing else has the focus.
    if (shown && m_mainWindow->isVisible() && m_tracker && !m_tracker->activeApp())
        m_mainWindow->requestActivate();
}

void AppDelegate::setMainWindow(QWindow *window)
{
    m_mainWindow = window;
}

void AppDelegate::setOnboardingWindow(OnboardingWindow *window)
{
    m_onboarding = window;
    // The first run kept the main window back: however the onboarding window
    // goes, the user then sees where Quenvo lives (a desktop without a tray
    // shows no other trace of it).
    connect(window, &OnboardingWindow::closed, this, &AppDelegate::showMainWindow);
}

void AppDelegate::openWindow(const QString &id)
{
    if (id == WindowId::onboarding && m_onboarding)
        m_onboarding->open();
    else
        showMainWindow();
}

void AppDelegate::dismissWindow(const QString &id)
{
    if (id == WindowId::onboarding && m_onboarding)
        m_onboarding->dismiss();
}

void AppDelegate::showMainWindow()
{
    if (!m_mainWindow)
        return;
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->requestActivate();
}
