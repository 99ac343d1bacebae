// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Home/HomeHero.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Home/HomeTexts.h"

#include <QCoreApplication>

#include <utility>

namespace {

HotkeyPreset primaryPreset(const AppCoordinator *coordinator)
{
    return coordinator ? coordinator->env()->settings->primaryPreset() : HotkeyPreset::primaryDefault();
}

QCoro::Task<> toggle(QPointer<AppCoordinator> coordinator)
{
    if (!coordinator)
        co_return;
    if (coordinator->status().kind == DictationStatus::Kind::listening)
        co_await coordinator->stopDictation();
    else
        co_await coordinator->startDictation();
}

} // namespace

void HomeHero::follow(AppCoordinator *coordinator)
{
    if (coordinator) {
        connect(coordinator, &AppCoordinator::statusChanged, this, [this] {
            const bool now = listening();
            if (std::exchange(m_listening, now) != now)
                Q_EMIT listeningChanged();
        });
        connect(coordinator, &AppCoordinator::activeModelChanged, this, &HomeHero::modelCapabilityChanged);
        connect(coordinator->env()->settings.get(), &SettingsStore::presetsChanged, this,
                &HomeHero::shortcutChanged);
    }
    m_listening = listening();
    Q_EMIT listeningChanged();
    Q_EMIT shortcutChanged();
    Q_EMIT modelCapabilityChanged();
}

bool HomeHero::listening() const
{
    return m_coordinator && m_coordinator->status().kind == DictationStatus::Kind::listening;
}

QString HomeHero::statusWord() const
{
    return listening() ? QCoreApplication::translate("Quenvo", "Listening", "Dictation status word")
                       : QCoreApplication::translate("Quenvo", "Ready", "Dictation status word");
}

QString HomeHero::headline() const
{
    return listening() ? QCoreApplication::translate("Quenvo", "Listening…")
                       : QCoreApplication::translate("Quenvo", "Ready when you are");
}

QString HomeHero::recordTitle() const
{
    return listening() ? QCoreApplication::translate("Quenvo", "Stop")
                       : QCoreApplication::translate("Quenvo", "Start Dictation");
}

QString HomeHero::recordSymbol() const
{
    return listening() ? QStringLiteral("stop.fill") : QStringLiteral("mic.fill");
}

QString HomeHero::recordAccessibleName() const
{
    return listening() ? QCoreApplication::translate("Quenvo", "Stop dictation")
                       : QCoreApplication::translate("Quenvo", "Start dictation");
}

QStringList HomeHero::shortcutCaps() const
{
    return primaryPreset(m_coordinator).combo.keyCaps();
}

QString HomeHero::shortcutAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Shortcut %1", "%1 is a key combination, such as Alt+Space")
        .arg(primaryPreset(m_coordinator).combo.displayString());
}

QString HomeHero::activationPhrase() const
{
    return primaryPreset(m_coordinator).activation == HotkeyActivationMode::toggle
               ? QCoreApplication::translate("Quenvo", "to start and stop")
               : QCoreApplication::translate("Quenvo", "and hold to talk");
}

QString HomeHero::modelCapability() const
{
    return HomeTexts::modelLabel(m_coordinator ? m_coordinator->activeModel() : ModelKind::english);
}

void HomeHero::toggleRecording()
{
    Tasks::detach(toggle(m_coordinator), QStringLiteral("record button"));
}
