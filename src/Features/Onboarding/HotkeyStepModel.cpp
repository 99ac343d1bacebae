// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Onboarding/HotkeyStepModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Models/ShortcutHolder.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>

// Returns a fresh copy on each call, so the texts built from it follow the settings. Before a
// coordinator is set, the built-in default is shown.
HotkeyPreset HotkeyStepModel::preset() const
{
    return m_coordinator ? m_coordinator->env()->settings->primaryPreset() : HotkeyPreset::primaryDefault();
}

QString HotkeyStepModel::glyphAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Dictation shortcut: %1").arg(comboText());
}

QString HotkeyStepModel::capsAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Shortcut %1", "%1 is a key combination, such as Alt+Space")
        .arg(comboText());
}

QString HotkeyStepModel::activationText() const
{
    return displayName(preset().activation);
}

QString HotkeyStepModel::insertModeText() const
{
    // The preset's own mode only: the global default is not what this shortcut promises.
    return displayName(preset().insertMode.value_or(InsertMode::directInsert));
}

// Compares the combination alone, so renaming the preset does not affect the warning. An empty
// string means there is nothing to warn about, which is also the answer without a coordinator.
QString HotkeyStepModel::takenWarning() const
{
    const KeyCombo combo = preset().combo;
    if (!m_coordinator || !m_coordinator->takenCombos().contains(combo))
        return {};
    return ShortcutHolder::takenMessage(combo);
}

// The warning depends on both sources: the set of taken combinations and the preset's own
// combination. Dropping either connection would leave it stale after that side changes.
void HotkeyStepModel::watch(AppCoordinator &coordinator)
{
    connect(&coordinator, &AppCoordinator::takenCombosChanged, this, &HotkeyStepModel::changed);
    connect(coordinator.env()->settings.get(), &SettingsStore::presetsChanged, this, &HotkeyStepModel::changed);
}
