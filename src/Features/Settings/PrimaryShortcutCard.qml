// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// The primary shortcut: its editor with what is said about it, and its
// activation as a segmented choice.
Surface {
    id: root

    required property HotkeyPresetCardViewModel card

    Layout.fillWidth: true

    ColumnLayout {
        width: parent.width
        spacing: 8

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
        Divider1px { Layout.fillWidth: true }
        SettingRow {
            title: QT_TRANSLATE_NOOP("Quenvo", "Activation")
            help: root.card.activationHelp
            systemImage: "hand.tap"
            ModelSegments {
                implicitWidth: Math.max(180, naturalWidth)
                accessibleName: qsTr("Activation mode")
                names: root.card.activationChoices
                currentIndex: root.card.activationIndex
                onActivated: index => root.card.chooseActivation(index)
            }
        }
    }
}
