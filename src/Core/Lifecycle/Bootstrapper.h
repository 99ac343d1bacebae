// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/KeyCombo.h"
#include "Core/Models/PermissionKind.h"

#include <QCoroTask>
#include <QObject>

#include <memory>

class AppEnvironment;
class DesktopEvents;
class LifecycleHost;
class ModelDownloadController;
class WarmupController;

/// The coordinator's start-up and permission side: the one start-up
/// sequence, permission tracking, installing the shortcuts, onboarding's end
/// and opening the main window.
///
/// Main thread only. The host and the two controllers must outlive it. The
/// shortcut and permission-monitor handlers may be called on any thread; they
/// only queue work for the main thread, which runs while the bootstrapper
/// lives.
class Bootstrapper : public QObject
{
    Q_OBJECT

public:
    /// `desktop` may be null: activations are then not watched.
    Bootstrapper(std::shared_ptr<AppEnvironment> env, LifecycleHost &host, ModelDownloadController &downloads,
                 WarmupController &warmup, std::shared_ptr<DesktopEvents> desktop, QObject *parent = nullptr);
    ~Bootstrapper() override;

    /// The start-up sequence; once per process, after launching has
    /// finished. Never fails.
    QCoro::Task<> bootstrap();
    /// Re-reads the three permissions; installs the shortcuts when one that
    /// the key watch needs is granted and the watch is not running.
    void refreshPermissions();
    /// Asks for one permission and stores the answer; installs the shortcuts
    /// again for Accessibility and Input Monitoring.
    QCoro::Task<> requestPermission(PermissionKind kind);
    /// Installs the three shortcut handlers and the bindings and starts the
    /// key watch; a failure to start is logged.
    void configureHotkeys();
    /// Marks onboarding done, closes its window and warms the model.
    void completeOnboarding();
    /// Brings the application to the front and opens the main window.
    void openMain();

    /// Replaces the desktop events; call before bootstrap().
    void setDesktopEvents(std::shared_ptr<DesktopEvents> desktop) { m_desktop = std::move(desktop); }

    /// The cancel combination to bind: the setting's when the cancel key is
    /// on, else one that matches no key.
    static KeyCombo cancelCombination(bool enabled, const KeyCombo &combo);

private:
    QCoro::Task<> finishInBackground();
    void followShortcutSettings();

    const std::shared_ptr<AppEnvironment> m_env;
    LifecycleHost &m_host;
    ModelDownloadController &m_downloads;
    WarmupController &m_warmup;
    std::shared_ptr<DesktopEvents> m_desktop;
    QObject *m_anchor;
};
