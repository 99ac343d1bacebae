// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem
import Quenvo.Features.HUD

// A band of the tint crossing a faint track, over and over, while the
// speech is turned into text; with reduced motion it stands in the middle.
Item {
    id: root

    required property color tint
    required property bool reduceMotion
    property real phase: 0

    implicitHeight: 24
    Accessible.ignored: true

    readonly property real bandWidth: HUDLooks.bandWidth(width)

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: 4
        radius: 2
        color: Qt.alpha(root.tint, 0.12)
        clip: true

        Rectangle {
            visible: root.reduceMotion
            anchors.centerIn: parent
            width: root.bandWidth
            height: 4
            radius: 2
            color: Qt.alpha(root.tint, 0.5)
        }
        Rectangle {
            visible: !root.reduceMotion
            x: HUDLooks.bandOffset(root.width, root.phase)
            width: root.bandWidth
            height: 4
            radius: 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.alpha(root.tint, 0) }
                GradientStop { position: 0.5; color: root.tint }
                GradientStop { position: 1; color: Qt.alpha(root.tint, 0) }
            }
        }
    }

    NumberAnimation on phase {
        running: !root.reduceMotion
        from: 0
        to: 1
        duration: 1050
        easing.type: Easing.InOutQuad
        loops: Animation.Infinite
    }
}
