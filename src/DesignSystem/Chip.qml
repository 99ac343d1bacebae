// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// A capsule label: a one-line caption with an optional symbol, in the tint on
// a faint tint, or (filled) white on the solid tint. It always takes the
// width of its content, however narrow its container.
Rectangle {
    id: root

    // Caption; a key of the string table.
    property string text
    // Optional leading symbol.
    property string systemImage
    property color tint: Theme.current.accent
    property bool filled: false

    readonly property color foreground: filled ? Theme.palette.onAccent : tint

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 6
    width: implicitWidth
    Layout.minimumWidth: implicitWidth
    Layout.maximumWidth: implicitWidth
    radius: height / 2
    color: filled ? tint : Qt.rgba(tint.r, tint.g, tint.b, 0.14)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.systemImage !== ""
            name: root.systemImage
            size: 9
            color: root.foreground
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Quenvo", root.text)
            font: Theme.font.captionEmphasis
            color: root.foreground
            maximumLineCount: 1
        }
    }
}
