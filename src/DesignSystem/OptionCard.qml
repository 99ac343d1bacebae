// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem

// A selectable card for one choice among a few: optional symbol, title,
// selection mark and optional description. Clicking anywhere on it emits
// clicked(); the caller selects the option. No hover, press or animation look.
T.AbstractButton {
    id: root

    // Title; a key of the string table.
    property string title
    property string systemImage
    // Optional description; a key of the string table.
    property string description
    property bool isSelected: false
    property color tint: Theme.current.accent

    padding: 12
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Layout.fillWidth: true

    Accessible.role: Accessible.Button
    Accessible.name: qsTranslate("Quenvo", title)
    Accessible.selectable: true
    Accessible.selected: isSelected

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            SymbolImage {
                Layout.preferredWidth: 20
                visible: root.systemImage !== ""
                name: root.systemImage
                size: 15
                color: root.isSelected ? root.tint : Theme.palette.inkSecondary
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: qsTranslate("Quenvo", root.title)
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
                elide: Text.ElideRight
            }
            Item {
                Layout.preferredWidth: 8
                Layout.minimumWidth: 8
            }
            SymbolImage {
                objectName: "mark"
                name: root.isSelected ? "checkmark.circle.fill" : "circle"
                size: 15
                color: root.isSelected ? root.tint : Theme.palette.inkTertiary
                opacity: root.isSelected ? 1 : 0.6
            }
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            visible: root.description !== ""
            text: qsTranslate("Quenvo", root.description)
            font: Theme.font.caption
            color: Theme.palette.inkSecondary
            wrapMode: Text.Wrap
        }
    }

    background: Rectangle {
        radius: 11
        color: root.isSelected ? Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.07) : Theme.current.surface
        border.width: root.isSelected ? 1.5 : 1
        border.color: root.isSelected ? Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.9) : Theme.palette.hairline
    }
}
