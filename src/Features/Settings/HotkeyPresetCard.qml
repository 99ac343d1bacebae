// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// One additional shortcut: its name, switch, order and remove buttons, its
// editor with what is said about it, its activation and its overrides.
Surface {
    id: root

    required property HotkeyPresetCardViewModel card

    Layout.fillWidth: true

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            TextField {
                Layout.fillWidth: true
                text: root.card.name
                placeholderText: qsTr("Name")
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
                placeholderTextColor: Theme.palette.inkTertiary
                leftPadding: 0
                rightPadding: 0
                topPadding: 0
                bottomPadding: 0
                background: null
                selectByMouse: true
                Accessible.name: qsTr("Shortcut name")
                onTextEdited: root.card.setName(text)
            }
            Item {
                Layout.minimumWidth: 8
            }
            IconButton {
                visible: root.card.canMoveUp || root.card.canMoveDown
                enabled: root.card.canMoveUp
                opacity: enabled ? 1 : 0.35
                systemImage: "arrow.up"
                Accessible.name: root.card.moveUpAccessibleName
                onClicked: root.card.moveUp()
            }
            IconButton {
                visible: root.card.canMoveUp || root.card.canMoveDown
                enabled: root.card.canMoveDown
                opacity: enabled ? 1 : 0.35
                systemImage: "arrow.down"
                Accessible.name: root.card.moveDownAccessibleName
                onClicked: root.card.moveDown()
            }
            ToggleSwitch {
                value: root.card.isEnabled
                accessibleName: root.card.enableAccessibleName
                onFlipped: on => root.card.setEnabled(on)
            }
            IconButton {
                systemImage: "trash"
                color: Theme.palette.danger
                Accessible.name: root.card.removeAccessibleName
                onClicked: root.card.remove()
            }
        }

        Divider1px { Layout.fillWidth: true }

        SettingRow {
            title: QT_TRANSLATE_NOOP("Quenvo", "Shortcut")
            systemImage: "command"
            ShortcutEditor { editor: root.card.editor }
        }
        ShortcutNotes {
            editor: root.card.editor
            taken: root.card.taken
            conflict: root.card.conflict
            conflictAccessibleName: root.card.conflictAccessibleName
            caution: root.card.caution
        }
        PresetPicker {
            title: QT_TRANSLATE_NOOP("Quenvo", "Activation")
            systemImage: "hand.tap"
            pickerWidth: 180
            accessibleName: qsTr("Activation mode")
            choices: root.card.activationChoices
            currentIndex: root.card.activationIndex
            onChosen: index => root.card.chooseActivation(index)
        }
        PresetPicker {
            title: QT_TRANSLATE_NOOP("Quenvo", "Model")
            systemImage: "waveform"
            pickerWidth: 220
            accessibleName: qsTr("Model")
            choices: root.card.modelChoices
            currentIndex: root.card.modelIndex
            onChosen: index => root.card.chooseModel(index)
        }
        PresetPicker {
            visible: root.card.languageVisible
            title: QT_TRANSLATE_NOOP("Quenvo", "Language")
            systemImage: "globe"
            pickerWidth: 220
            accessibleName: qsTr("Language")
            choices: root.card.languageChoices
            currentIndex: root.card.languageIndex
            onChosen: index => root.card.chooseLanguage(index)
        }
        PresetPicker {
            title: QT_TRANSLATE_NOOP("Quenvo", "AI Polish")
            systemImage: "sparkles"
            pickerWidth: 180
            accessibleName: qsTr("AI Polish")
            choices: root.card.polishChoices
            currentIndex: root.card.polishIndex
            onChosen: index => root.card.choosePolish(index)
        }
        PresetPicker {
            title: QT_TRANSLATE_NOOP("Quenvo", "Insert mode")
            systemImage: "text.cursor"
            pickerWidth: 180
            accessibleName: qsTr("Insert mode")
            choices: root.card.insertModeChoices
            currentIndex: root.card.insertModeIndex
            onChosen: index => root.card.chooseInsertMode(index)
        }
    }

    // A settings row whose control is a drop-down picker of the given width.
    component PresetPicker: SettingRow {
        id: row
        property var choices: []
        property int currentIndex: 0
        property string accessibleName
        property real pickerWidth: 180
        signal chosen(int index)

        PickerMenu {
            implicitWidth: row.pickerWidth
            model: row.choices
            currentIndex: row.currentIndex
            Accessible.name: row.accessibleName
            onActivated: index => row.chosen(index)
        }
    }
}
