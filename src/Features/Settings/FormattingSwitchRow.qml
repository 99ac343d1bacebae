// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// One global formatting switch: a tile that lights up with the switch, the
// title with its wrapping help, and the switch.
RowLayout {
    id: root

    property string title
    property string help
    property string systemImage
    property bool checked

    signal flipped(bool on)

    Layout.fillWidth: true
    Layout.topMargin: 4
    Layout.bottomMargin: 4
    spacing: 12

    IconTile {
        Layout.alignment: Qt.AlignTop
        systemImage: root.systemImage
        color: root.checked ? Theme.current.accentSoft : Theme.current.surfaceSunken
        symbolColor: root.checked ? Theme.current.accent : Theme.palette.inkTertiary
        Behavior on color {
            enabled: !Theme.reduceMotion
            ColorAnimation { duration: Theme.motion.quick }
        }
        Behavior on symbolColor {
            enabled: !Theme.reduceMotion
            ColorAnimation { duration: Theme.motion.quick }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Text {
            Layout.fillWidth: true
            text: root.title
            font: Theme.font.body
            color: Theme.palette.ink
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: root.help
            font: Theme.font.caption
            color: Theme.palette.inkTertiary
            wrapMode: Text.Wrap
        }
    }
    ToggleSwitch {
        Layout.alignment: Qt.AlignVCenter
        value: root.checked
        accessibleName: root.title
        onFlipped: on => root.flipped(on)
    }
}
