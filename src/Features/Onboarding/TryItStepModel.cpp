// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Onboarding/TryItStepModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>

namespace {

using Status = DictationStatus::Kind;

// Turns the coordinator's current state into the texts, colour roles and border widths of the
// try-it page, working each out on request and keeping none of them. watch() passes the
// coordinator's and the settings' signals on as changed(), which makes the page read the values
// again. The class's own state, m_shown, is mirrored to the coordinator through
// setOwnFieldAwaitsText(). Without a coordinator, the texts show the default shortcut and the idle
// status.
KeyCombo primaryCombo(const AppCoordinator *coordinator)
{
    return (coordinator ? coordinator->env()->settings->primaryPreset() : HotkeyPreset::primaryDefault()).combo;
}

} // namespace

TryItStepModel::~TryItStepModel()
{
    // A page destroyed while still shown would otherwise leave the coordinator waiting for text in
    // a field that is gone.
    if (m_shown && m_coordinator)
        m_coordinator->setOwnFieldAwaitsText(false);
}

QStringList TryItStepModel::caps() const
{
    return primaryCombo(m_coordinator).keyCaps();
}

QString TryItStepModel::instructionAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Hold %1 and speak into the box below",
                                       "%1 is a key combination, such as Alt+Space")
        .arg(primaryCombo(m_coordinator).displayString());
}

bool TryItStepModel::listening() const
{
    return m_coordinator && m_coordinator->status().kind == Status::listening;
}

QString TryItStepModel::statusText() const
{
    // Tested before the status, so warming up wins even while a dictation is listening; dotTint()
    // and fieldBorder() do not look at it and show "signal" in that case.
    if (m_coordinator && m_coordinator->isWarmingUp())
        return QCoreApplication::translate("Quenvo", "Warming up the model…");
    const Status status = m_coordinator ? m_coordinator->status().kind : Status::idle;
    if (status == Status::processing || status == Status::inserting)
        return QCoreApplication::translate("Quenvo", "Transcribing…");
    if (status == Status::listening)
        return QCoreApplication::translate("Quenvo", "Listening… keep speaking, then release the key.");
    return QCoreApplication::translate("Quenvo", "Ready when you are.");
}

QString TryItStepModel::dotTint() const
{
    if (listening())
        return QStringLiteral("signal");
    if (m_coordinator && m_coordinator->status().kind == Status::error)
        return QStringLiteral("danger");
    return QStringLiteral("inkTertiary");
}

QString TryItStepModel::fieldBorder(bool focused) const
{
    if (listening())
        return QStringLiteral("signal");
    return focused ? QStringLiteral("accent") : QStringLiteral("hairline");
}

double TryItStepModel::fieldBorderWidth(bool focused) const
{
    return listening() || focused ? 1.5 : 1.0;
}

void TryItStepModel::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    if (m_coordinator)
        m_coordinator->setOwnFieldAwaitsText(shown);
    Q_EMIT changed();
}

void TryItStepModel::watch(AppCoordinator &coordinator)
{
    connect(&coordinator, &AppCoordinator::statusChanged, this, &TryItStepModel::changed);
    connect(&coordinator, &AppCoordinator::isWarmingUpChanged, this, &TryItStepModel::changed);
    connect(coordinator.env()->settings.get(), &SettingsStore::presetsChanged, this, &TryItStepModel::changed);
    // setShown(true) may have run before there was a coordinator to tell, and a repeated call
    // returns early, so the flag is passed on here.
    if (m_shown)
        coordinator.setOwnFieldAwaitsText(true);
}
