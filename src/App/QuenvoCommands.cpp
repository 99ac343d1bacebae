// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/QuenvoCommands.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Main/MainWindowViewModel.h"

#include <QDesktopServices>
#include <QUrl>


// Turns menu choices into coordinator calls and coordinator state into display strings. The
// strings are computed on each read, so the signals passed on by the constructor tell bindings
// when to read again. Starting, stopping and cancelling dictation are queued on the event loop,
// while the section commands meet in openSection() and run at once.
const QString QuenvoCommands::helpAddress = QStringLiteral("https://github.com/cmusphinx/pocketsphinx");

QuenvoCommands::QuenvoCommands(AppCoordinator &coordinator, std::function<void()> activate, QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
    , m_activate(std::move(activate))
{
    // The status line is built from these three values, so a change in any one makes it stale. The
    // title shares the signal, as it depends on the status.
    for (auto signal : {&AppCoordinator::statusChanged, &AppCoordinator::isWarmingUpChanged,
                        &AppCoordinator::selectedModelDownloadProgressChanged})
        connect(&coordinator, signal, this, &QuenvoCommands::statusTextChanged);
    connect(&coordinator, &AppCoordinator::errorBannerChanged, this, &QuenvoCommands::bannerChanged);
}

QString QuenvoCommands::dictationTitle() const
{
    return m_coordinator.status().kind == DictationStatus::Kind::listening ? tr("Stop Dictation")
                                                                            : tr("Start Dictation");
}

QString QuenvoCommands::statusText() const
{
    return MainWindowViewModel::footerText(m_coordinator.status(), m_coordinator.selectedModelDownloadProgress(),
                                           m_coordinator.isWarmingUp());
}

QString QuenvoCommands::banner() const
{
    // No banner becomes an empty string, which QML can test directly.
    return m_coordinator.errorBanner().value_or(QString());
}

void QuenvoCommands::checkForUpdates()
{
    m_coordinator.env()->updates->checkForUpdates();
}

void QuenvoCommands::toggleDictation()
{
    // Queued, so the caller's handler returns first; the call is dropped if this object is
    // destroyed before it runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Read here rather than at the click, so a status that changed in between picks the
            // right action.
            if (m_coordinator.status().kind == DictationStatus::Kind::listening)
                Tasks::detach(m_coordinator.stopDictation(), QStringLiteral("Stop Dictation"));
            else
                Tasks::detach(m_coordinator.startDictation(std::nullopt), QStringLiteral("Start Dictation"));
        },
        Qt::QueuedConnection);
}

void QuenvoCommands::cancelDictation()
{
    QMetaObject::invokeMethod(
        this, [this] { Tasks::detach(m_coordinator.cancelDictation(), QStringLiteral("Cancel Dictation")); },
        Qt::QueuedConnection);
}

void QuenvoCommands::openHelp()
{
    const QUrl url(helpAddress, QUrl::StrictMode);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

void QuenvoCommands::openMain()
{
    m_coordinator.openMain();
}

void QuenvoCommands::openSection(AppSection section)
{
    // The section is set before the window comes forward, so it appears on the right page.
    if (m_coordinator.selectedSection() != section)
        m_coordinator.setSelectedSection(section);
    if (m_activate)
        m_activate();
    // The action may be unset, in which case only the section and activation take effect.
    if (const auto &open = m_coordinator.openWindowAction())
        open(QStringLiteral("main"));
}
