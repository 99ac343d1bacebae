// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// One term of the custom vocabulary, edited in place: the term, its
// replacement, its switch and its delete button, dimmed while switched off;
// a divider under it unless it is the last.
ColumnLayout {
    id: root

    required property VocabularyTermRow row

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        spacing: 12
        opacity: root.row.rowOpacity
        Behavior on opacity {
            enabled: !Theme.reduceMotion
            NumberAnimation { duration: Theme.motion.quick; easing.type: Easing.OutQuad }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 6

            SymbolImage {
                Layout.preferredWidth: 16
                name: "text.word.spacing"
                color: Qt.rgba(Theme.current.accent.r, Theme.current.accent.g, Theme.current.accent.b, 0.85)
            }
            RowField {
                objectName: "term"
                placeholderText: qsTr("e.g. Nemotron")
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
                text: root.row.term
                Accessible.name: qsTr("Term")
                onTextEdited: root.row.setTerm(text)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 6

            SymbolImage {
                name: "arrow.right"
                font.weight: Font.DemiBold
                color: Theme.palette.inkTertiary
                opacity: 0.7
            }
            RowField {
                objectName: "replacement"
                placeholderText: qsTr("Boost only")
                font: Theme.font.body
                color: Theme.palette.inkSecondary
                text: root.row.replacementText
                Accessible.name: root.row.replacementAccessibleName
                onTextEdited: root.row.setReplacement(text)
            }
        }
        Item {
            Layout.preferredWidth: 36
            implicitHeight: toggle.implicitHeight

            ToggleSwitch {
                id: toggle
                anchors.centerIn: parent
                small: true
                value: root.row.isEnabled
                accessibleName: root.row.enableAccessibleName
                onFlipped: on => root.row.setEnabled(on)
            }
        }
        IconButton {
            Layout.preferredWidth: 22
            systemImage: "trash"
            color: Theme.palette.danger
            Accessible.name: root.row.removeAccessibleName
            onClicked: root.row.remove()
        }
    }

    Divider1px {
        visible: root.row.showsDivider
    }

    component RowField: TextField {
        Layout.fillWidth: true
        leftPadding: 0
        rightPadding: 0
        topPadding: 2
        bottomPadding: 2
        placeholderTextColor: Theme.palette.inkTertiary
        background: null
        selectByMouse: true
    }
}
