// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// One override of a profile card: a settings row whose control is a picker
// 240 points wide. Only a choice the user makes emits `chosen`; showing the
// row or a new value from the model writes nothing.
SettingRow {
    id: root

    property var choices: []
    property int currentIndex: 0
    property string accessibleName

    signal chosen(int index)

    PickerMenu {
        model: root.choices
        currentIndex: root.currentIndex
        Accessible.name: root.accessibleName
        onActivated: index => root.chosen(index)
    }
}
