// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// One snippet, edited in place: the trigger with its switch and delete
// button over the expansion, both dimmed while switched off; a divider
// under it unless it is the last.
ColumnLayout {
    id: root

    required property SnippetRow row

    spacing: 0

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        spacing: 4
        opacity: root.row.rowOpacity
        Behavior on opacity {
            enabled: !Theme.reduceMotion
            NumberAnimation { duration: Theme.motion.quick; easing.type: Easing.OutQuad }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            SymbolImage {
                Layout.preferredWidth: 18
                name: "quote.opening"
                color: Theme.palette.inkTertiary
                Accessible.ignored: false
                Accessible.role: Accessible.Graphic
            }
            TextField {
                Layout.fillWidth: true
                leftPadding: 0
                rightPadding: 0
                topPadding: 2
                bottomPadding: 2
                background: null
                selectByMouse: true
                placeholderText: qsTr("Trigger phrase")
                placeholderTextColor: Theme.palette.inkTertiary
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
                text: root.row.trigger
                Accessible.name: qsTr("Trigger phrase")
                onTextEdited: root.row.setTrigger(text)
            }
            Item {
                Layout.minimumWidth: 8
            }
            ToggleSwitch {
                small: true
                value: root.row.isEnabled
                accessibleName: root.row.enableAccessibleName
                onFlipped: on => root.row.setEnabled(on)
            }
            IconButton {
                systemImage: "trash"
                color: Theme.palette.danger
                Accessible.name: root.row.removeAccessibleName
                onClicked: root.row.remove()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            SymbolImage {
                Layout.preferredWidth: 18
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 2
                name: "arrow.turn.down.right"
                color: Theme.palette.inkTertiary
                Accessible.ignored: false
                Accessible.role: Accessible.Graphic
            }
            ComposerFieldMultiline {
                boxed: false
                placeholderText: qsTr("Expands to…")
                accessibleName: qsTr("Expansion text")
                text: root.row.expansion
                onEdited: text => root.row.setExpansion(text)
            }
        }
    }

    Divider1px {
        visible: root.row.showsDivider
    }
}
