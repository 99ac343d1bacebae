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

// Words the hero card from what the coordinator and its settings say at the moment of each read.
// follow() subscribes to their change signals, and refreshState() compares against m_listening and
// m_problem, which serve only to decide whether listeningChanged is due; the getters ask the
// coordinator again. Without a coordinator, the shortcut texts use the default preset and the
// capability reads as the English model. The record button hands over to the toggle() coroutine,
// which chooses between start and stop itself.
HotkeyPreset primaryPreset(const AppCoordinator *coordinator)
{
    return coordinator ? coordinator->env()->settings->primaryPreset() : HotkeyPreset::primaryDefault();
}

// The QPointer is kept by value in the coroutine's frame and reads null if the coordinator is
// already gone when the body runs.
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
        connect(coordinator, &AppCoordinator::statusChanged, this, &HomeHero::refreshState);
        // problem() depends on the status as well as the lasting problem, so both signals lead to
        // the same refresh.
        connect(coordinator, &AppCoordinator::lastingProblemChanged, this, &HomeHero::refreshState);
        connect(coordinator, &AppCoordinator::activeModelChanged, this, &HomeHero::modelCapabilityChanged);
        connect(coordinator->env()->settings.get(), &SettingsStore::presetsChanged, this,
                &HomeHero::shortcutChanged);
    }
    // listening() and problem() read m_coordinator, not the parameter, so it must already point to
    // the new coordinator here. The signals then go out unconditionally, since a different
    // coordinator can change every text.
    m_listening = listening();
    m_problem = problem();
    Q_EMIT listeningChanged();
    Q_EMIT shortcutChanged();
    Q_EMIT modelCapabilityChanged();
}

bool HomeHero::listening() const
{
    return m_coordinator && m_coordinator->status().kind == DictationStatus::Kind::listening;
}

void HomeHero::refreshState()
{
    const bool listeningNow = listening();
    const QString problemNow = problem();
    // A move between two statuses that are both not listening, with the same problem, emits
    // nothing because the card would look the same.
    const bool changed = listeningNow != m_listening || problemNow != m_problem;
    // Both values are stored before the signal, so a refresh triggered from within it compares
    // against the new ones.
    m_listening = listeningNow;
    m_problem = problemNow;
    if (changed)
        Q_EMIT listeningChanged();
}

QString HomeHero::problem() const
{
    if (!m_coordinator || listening())
        return {};
    // No lasting problem becomes an empty string, which statusWord() and headline() take to mean
    // ready.
    return m_coordinator->lastingProblem().value_or(QString());
}

QString HomeHero::statusWord() const
{
    if (listening())
        return QCoreApplication::translate("Quenvo", "Listening", "Dictation status word");
    return problem().isEmpty() ? QCoreApplication::translate("Quenvo", "Ready", "Dictation status word")
                               : QCoreApplication::translate("Quenvo", "Not ready", "Dictation status word");
}

QString HomeHero::headline() const
{
    if (listening())
        return QCoreApplication::translate("Quenvo", "Listening…");
    return problem().isEmpty() ? QCoreApplication::translate("Quenvo", "Ready when you are")
                               : QCoreApplication::translate("Quenvo", "Something needs fixing",
                                                             "Home headline while a lasting problem is shown");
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
    // Any mode other than toggle gets the hold phrase.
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
    // The task receives the coordinator and not this object, so the card may be destroyed while a
    // start or stop is still awaited.
    Tasks::detach(toggle(m_coordinator), QStringLiteral("record button"));
}
