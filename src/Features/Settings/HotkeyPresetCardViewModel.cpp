// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/HotkeyPresetCardViewModel.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Models/ShortcutHolder.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/OverrideChoices.h"
#include "Features/Settings/ShortcutEditorViewModel.h"
#include "Features/Settings/ShortcutRules.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// Backs one shortcut card with a cached copy of its preset, looked up by id in the stored list.
// Edits go one way: a setter passes a change to edit(), or remove() and the move methods build a
// new list, and storePresets() writes it and reconfigures the hotkeys. Values come back the other
// way: signals from the settings and the coordinator run refresh(), which reloads the cache and
// emits one shared signal if something differs. The getters read that cache, so they show an edit
// only after refresh() has run.
HotkeyPresetCardViewModel::HotkeyPresetCardViewModel(AppCoordinator *coordinator, SettingsStore *settings, QUuid id,
                                                     bool primary, QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
    , m_settings(settings)
    , m_id(id)
    , m_primary(primary)
{
    // Set before the first refresh(): if the id is not in the stored list, refresh() keeps this
    // m_preset, which then still carries the card's own id.
    m_preset.id = id;
    // The editor holds no combo of its own here: it reads the cached one and writes through
    // edit(). It must exist before refresh(), which uses m_editor without a null check. As a child
    // of this card it is deleted with it, so the captured this stays valid.
    m_editor = new ShortcutEditorViewModel(
        coordinator, ShortcutRules::recordingTarget(id), ShortcutRules::presetDefaultCombo(),
        [this] { return m_preset.combo; },
        [this](const KeyCombo &combo) { edit([&](HotkeyPreset &preset) { preset.combo = combo; }); }, this);
    refresh();
    if (settings) {
        connect(settings, &SettingsStore::presetsChanged, this, &HotkeyPresetCardViewModel::refresh);
        connect(settings, &SettingsStore::cancelComboChanged, this, &HotkeyPresetCardViewModel::refresh);
        connect(settings, &SettingsStore::cancelKeyEnabledChanged, this, &HotkeyPresetCardViewModel::refresh);
    }
    if (coordinator)
        connect(coordinator, &AppCoordinator::takenCombosChanged, this, &HotkeyPresetCardViewModel::refresh);
}

QString HotkeyPresetCardViewModel::enableAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Enable %1", "%1 is a shortcut's name").arg(m_preset.name);
}

QString HotkeyPresetCardViewModel::removeAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Remove %1", "%1 is a shortcut's name").arg(m_preset.name);
}

QString HotkeyPresetCardViewModel::moveUpAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Move %1 up", "%1 is a shortcut's name").arg(m_preset.name);
}

QString HotkeyPresetCardViewModel::moveDownAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Move %1 down", "%1 is a shortcut's name").arg(m_preset.name);
}

QString HotkeyPresetCardViewModel::conflictAccessibleName() const
{
    // Without a conflict the text is empty, not the prefix with nothing after it.
    if (m_conflict.isEmpty())
        return {};
    return QCoreApplication::translate("Quenvo", "Shortcut conflict: %1", "%1 is the conflict warning").arg(m_conflict);
}

QString HotkeyPresetCardViewModel::caution() const
{
    return ShortcutRules::typingCaution(m_preset.combo).value_or(QString());
}

QString HotkeyPresetCardViewModel::taken() const
{
    return m_taken ? ShortcutHolder::takenMessage(m_preset.combo) : QString();
}

QStringList HotkeyPresetCardViewModel::activationChoices()
{
    return ShortcutRules::activationChoices();
}

QString HotkeyPresetCardViewModel::activationHelp() const
{
    return ShortcutRules::activationHelp(m_preset.activation);
}

QStringList HotkeyPresetCardViewModel::modelChoices()
{
    return ShortcutRules::modelChoices();
}

int HotkeyPresetCardViewModel::modelIndex() const
{
    return OverrideChoices::indexOf(m_preset.model);
}

QStringList HotkeyPresetCardViewModel::languageChoices()
{
    return ShortcutRules::languageChoices();
}

int HotkeyPresetCardViewModel::languageIndex() const
{
    return ShortcutRules::languageIndex(m_preset);
}

QStringList HotkeyPresetCardViewModel::polishChoices()
{
    return ShortcutRules::polishChoices();
}

int HotkeyPresetCardViewModel::polishIndex() const
{
    return OverrideChoices::indexOf(m_preset.polish);
}

QStringList HotkeyPresetCardViewModel::insertModeChoices()
{
    return ShortcutRules::insertModeChoices();
}

int HotkeyPresetCardViewModel::insertModeIndex() const
{
    return OverrideChoices::indexOf(m_preset.insertMode);
}

void HotkeyPresetCardViewModel::setName(const QString &name)
{
    edit([&](HotkeyPreset &preset) { preset.name = name; });
}

void HotkeyPresetCardViewModel::setEnabled(bool on)
{
    edit([&](HotkeyPreset &preset) { preset.isEnabled = on; });
}

void HotkeyPresetCardViewModel::chooseActivation(int index)
{
    const auto modes = allCases<HotkeyActivationMode>();
    // An index outside the list, such as -1 for no selection, changes nothing. activationIndex()
    // returns the mode's numeric value, so the picker shows the chosen row only while that value
    // equals the mode's place in allCases.
    if (index >= 0 && index < int(modes.size()))
        edit([&](HotkeyPreset &preset) { preset.activation = modes[std::size_t(index)]; });
}

void HotkeyPresetCardViewModel::chooseModel(int index)
{
    // Only the model changes here; languageVisible() depends on it, so the Language row appears or
    // goes after the next refresh().
    edit([&](HotkeyPreset &preset) { preset.model = OverrideChoices::valueAt<ModelKind>(index); });
}

void HotkeyPresetCardViewModel::chooseLanguage(int index)
{
    edit([&](HotkeyPreset &preset) { ShortcutRules::setLanguageIndex(preset, index); });
}

void HotkeyPresetCardViewModel::choosePolish(int index)
{
    edit([&](HotkeyPreset &preset) { preset.polish = OverrideChoices::valueAt<PolishTone>(index); });
}

void HotkeyPresetCardViewModel::chooseInsertMode(int index)
{
    edit([&](HotkeyPreset &preset) { preset.insertMode = OverrideChoices::valueAt<InsertMode>(index); });
}

void HotkeyPresetCardViewModel::remove()
{
    if (m_settings)
        storePresets(m_coordinator, *m_settings, ShortcutRules::withoutPreset(m_settings->presets(), m_id));
}

void HotkeyPresetCardViewModel::moveUp()
{
    // Built from the stored list, not the cached position, so a reorder made elsewhere is
    // respected.
    if (m_settings)
        storePresets(m_coordinator, *m_settings, ShortcutRules::withPresetMoved(m_settings->presets(), m_id, -1));
}

void HotkeyPresetCardViewModel::moveDown()
{
    if (m_settings)
        storePresets(m_coordinator, *m_settings, ShortcutRules::withPresetMoved(m_settings->presets(), m_id, 1));
}

void HotkeyPresetCardViewModel::storePresets(AppCoordinator *coordinator, SettingsStore &settings,
                                             const QList<HotkeyPreset> &presets)
{
    // Stored first, because configureHotkeys() is given no list of its own.
    settings.setPresets(presets);
    // Nothing else watches the shortcuts: a change reaches them only here.
    if (coordinator)
        coordinator->configureHotkeys();
}

void HotkeyPresetCardViewModel::refresh()
{
    if (!m_settings)
        return;
    const QList<HotkeyPreset> presets = m_settings->presets();
    const auto it = std::find_if(presets.cbegin(), presets.cend(), [&](const HotkeyPreset &p) { return p.id == m_id; });
    // A position of -1 means the preset is gone, which also makes canMoveUp() and canMoveDown()
    // false.
    const qsizetype position = it == presets.cend() ? -1 : it - presets.cbegin();
    const HotkeyPreset preset = position < 0 ? m_preset : *it;
    const QString conflict = ShortcutRules::conflictMessage(presets, position, m_settings->cancelKeyEnabled(),
                                                            m_settings->cancelCombo())
                                 .value_or(QString());
    const QList<KeyCombo> takenCombos = m_coordinator ? m_coordinator->takenCombos() : QList<KeyCombo>();
    // A disabled shortcut never counts as taken, even when its combo is in the list.
    const bool taken = preset.isEnabled
        && std::any_of(takenCombos.cbegin(), takenCombos.cend(),
                       [&](const KeyCombo &c) { return ShortcutRules::sameShortcut(c, preset.combo); });
    // Compared before the fields are overwritten. The count matters by itself: a card at position
    // 2 of 3 cannot move down, but once a fourth preset is added it can, though nothing else about
    // it changed.
    const bool same = preset == m_preset && position == m_position && presets.size() == m_count
        && conflict == m_conflict && taken == m_taken;
    // The fields are assigned before the editor is refreshed, since its callback reads
    // m_preset.combo, and before listeners of changed() read the getters.
    m_preset = preset;
    m_position = position;
    m_count = presets.size();
    m_conflict = conflict;
    m_taken = taken;
    // The primary shortcut's spoken name is fixed, an additional one's follows its name.
    m_editor->setTitle(m_primary ? u"Push-to-talk shortcut"_s
                                 : QCoreApplication::translate("Quenvo", "%1 shortcut",
                                                               "Screen-reader label for a custom shortcut's recorder; "
                                                               "%1 is the shortcut's name")
                                       .arg(m_preset.name));
    m_editor->refresh();
    if (!same)
        Q_EMIT changed();
}

void HotkeyPresetCardViewModel::edit(const std::function<void(HotkeyPreset &)> &change)
{
    if (!m_settings)
        return;
    QList<HotkeyPreset> presets = m_settings->presets();
    // The loop works on a local copy, so the stored list is untouched until storePresets(). Only
    // the first match is changed, the same one refresh() finds; with no match nothing is stored.
    for (HotkeyPreset &preset : presets) {
        if (preset.id == m_id) {
            change(preset);
            storePresets(m_coordinator, *m_settings, presets);
            return;
        }
    }
}
