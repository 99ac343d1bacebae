// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// A key combination drawn as a row of key caps. The caps keep their own font
// and colour whatever surrounds them; a screen reader hears the row once, as
// `accessibleName` ("Shortcut Alt+Space"), not cap by cap.
Row {
    id: root

    // The caps' texts in drawing order, e.g. ["Alt", "Space"].
    property var caps: []
    // What a screen reader says for the whole row.
    property string accessibleName

    spacing: 3
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName

    Repeater {
        model: root.caps

        Rectangle {
            required property string modelData

            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            implicitWidth: Math.max(20, label.implicitWidth + 12)
            implicitHeight: label.implicitHeight + 6
            width: implicitWidth
            height: implicitHeight
            radius: 6
            color: Theme.current.surfaceSunken
            border.width: 1
            border.color: Theme.palette.hairline
            Accessible.ignored: true

            Text {
                id: label
                anchors.centerIn: parent
                text: parent.modelData
                textFormat: Text.PlainText
                font.family: Theme.textFamily
                font.pixelSize: 11
                font.weight: Font.Medium
                color: Theme.palette.ink
            }
        }
    }
}
