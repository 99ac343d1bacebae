// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// An information row: a symbol and a wrapping caption on a faint wash of
// `tint`, outlined in the tint. Read as one element.
Rectangle {
    id: root

    property string systemImage
    property color tint: Theme.palette.inkSecondary
    property string text
    // How strongly the tint washes the fill and draws the outline.
    property real fillOpacity: 0.08
    property real borderOpacity: 0.18

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    radius: 11
    color: Qt.rgba(tint.r, tint.g, tint.b, fillOpacity)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, borderOpacity)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 8

        SymbolImage {
            Layout.alignment: Qt.AlignTop
            name: root.systemImage
            size: 12
            color: root.tint
        }
        Text {
            Layout.fillWidth: true
            text: root.text
            font: Theme.font.caption
            color: Theme.palette.inkSecondary
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
