// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/Settings/HotkeyPresetCardViewModel.h"
#include "Features/Settings/StoredRowsModel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AppCoordinator;
class SettingsStore;

/// The additional shortcuts (every stored preset after the first) in stored
/// order, one HotkeyPresetCardViewModel each (role "card", with "presetId"),
/// following `SettingsStore.presets` row by row.
class HotkeyPresetListModel : public StoredRowsModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Hotkeys page creates its list.")

public:
    HotkeyPresetListModel(AppCoordinator *coordinator, SettingsStore *settings, QObject *parent = nullptr);

    /// The card of row `row`, null when out of range.
    HotkeyPresetCardViewModel *card(int row) const;

private:
    void follow();

    QPointer<SettingsStore> m_settings;
};
