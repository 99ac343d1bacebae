// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// The green confirmation of a granted permission; its check mark grows into
// place each time the row is created (at once with reduced motion).
Rectangle {
    id: root

    property string message

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 18
    radius: 8
    color: Qt.rgba(Theme.palette.success.r, Theme.palette.success.g, Theme.palette.success.b, 0.12)
    border.width: 1
    border.color: Qt.rgba(Theme.palette.success.r, Theme.palette.success.g, Theme.palette.success.b, 0.25)
    Accessible.role: Accessible.StaticText
    Accessible.name: message

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        SymbolImage {
            id: mark
            name: "checkmark.circle.fill"
            size: 16
            font.weight: Font.DemiBold
            color: Theme.palette.success
            scale: Theme.reduceMotion ? 1 : 0.6
            Component.onCompleted: if (!Theme.reduceMotion) grow.start()

            NumberAnimation {
                id: grow
                target: mark
                property: "scale"
                to: 1
                duration: Theme.motion.gentle
                easing.type: Easing.OutCubic
            }
        }
        Text {
            Layout.fillWidth: true
            text: root.message
            font: Theme.font.bodyEmphasis
            color: Theme.palette.ink
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
