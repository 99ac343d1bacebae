// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// A titled group of rows: an optional title above a card that stacks the
// group's children 8 points apart. Pages put dividers between rows themselves.
ColumnLayout {
    id: root

    // Optional title; a key of the string table.
    property string title
    // The rows: the group's children.
    default property alias content: rows.data

    spacing: 8
    Layout.fillWidth: true

    Text {
        Layout.leftMargin: 2
        visible: root.title !== ""
        text: qsTranslate("Quenvo", root.title)
        font: Theme.font.section
        color: Theme.palette.ink
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Surface {
        Layout.fillWidth: true
        padding: 16
        radius: 14
        elevation: 1
        style: "card"

        ColumnLayout {
            id: rows
            anchors.fill: parent
            spacing: 8
        }
    }
}
