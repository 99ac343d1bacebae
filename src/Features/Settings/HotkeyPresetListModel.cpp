// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/HotkeyPresetListModel.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/StoredListEdit.h"

// Keeps one card for each stored preset after the first, by handing the preset ids less the first
// to the base class whenever the presets change. With ids A, B and C the rows are B and C; with
// one preset or none the list is empty.
HotkeyPresetListModel::HotkeyPresetListModel(AppCoordinator *coordinator, SettingsStore *settings, QObject *parent)
    : StoredRowsModel(
          "card", "presetId",
          [this, coordinator = QPointer(coordinator)](const QUuid &id) {
              // Reads m_settings, which is initialised only after the base class, so no card may
              // be made before the constructor body runs.
              return new HotkeyPresetCardViewModel(coordinator, m_settings, id, false, this);
          },
          parent)
    , m_settings(settings)
{
    if (!settings)
        return;
    // Fills the rows at once, since the signal reports later changes only.
    follow();
    connect(settings, &SettingsStore::presetsChanged, this, &HotkeyPresetListModel::follow);
}

HotkeyPresetCardViewModel *HotkeyPresetListModel::card(int row) const
{
    return qobject_cast<HotkeyPresetCardViewModel *>(rowObject(row));
}

void HotkeyPresetListModel::follow()
{
    // The first preset is the primary shortcut, shown in a card of its own.
    StoredRowsModel::follow(StoredListEdit::ids(m_settings->presets()).mid(1));
}
