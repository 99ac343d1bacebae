// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// What stands in the queue's place while it is empty.
Item {
    id: root

    implicitHeight: row.implicitHeight + 24
    Accessible.role: Accessible.StaticText
    Accessible.name: hint.text

    DashedOutline {
        anchors.fill: parent
        cornerRadius: 11
        lineWidth: 1
        dash: 5
        gap: 4
        color: Theme.palette.hairline
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 8

        SymbolImage {
            name: "tray"
            size: 13
            font.weight: Font.Light
            color: Theme.palette.inkTertiary
        }
        Text {
            id: hint
            Layout.fillWidth: true
            text: qsTr("Files you add will queue here and transcribe one at a time.")
            font: Theme.font.callout
            color: Theme.palette.inkTertiary
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
