// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// The small coloured dot of a state, with a ring around it. While `pulsing`
// (and the desktop does not ask for reduced motion) the ring grows to 2.2×
// and fades out every 1.1 s; otherwise it settles back within 0.2 s. The dot
// always takes 8 × 8 points; the ring draws beyond that.
Item {
    id: root

    property color color: Theme.palette.success
    property bool pulsing: false

    readonly property bool animating: pulsing && !Theme.reduceMotion

    implicitWidth: 8
    implicitHeight: 8

    function updatePulse() {
        if (animating) {
            settle.stop();
            pulse.restart();
        } else {
            pulse.stop();
            settle.restart();
        }
    }

    onAnimatingChanged: updatePulse()
    Component.onCompleted: updatePulse()

    Rectangle {
        anchors.centerIn: parent
        width: 8
        height: 8
        radius: 4
        color: root.color
    }
    // A 2-point line centred on the 8-point outline: 1 point inside, 1 outside.
    Rectangle {
        id: ring
        objectName: "ring"
        anchors.centerIn: parent
        width: 10
        height: 10
        radius: 5
        color: "transparent"
        border.width: 2
        border.color: root.color
        opacity: 0.6
    }

    ParallelAnimation {
        id: pulse
        loops: Animation.Infinite
        NumberAnimation { target: ring; property: "scale"; from: 1; to: 2.2; duration: 1100; easing.type: Easing.OutQuad }
        NumberAnimation { target: ring; property: "opacity"; from: 0.6; to: 0; duration: 1100; easing.type: Easing.OutQuad }
    }
    ParallelAnimation {
        id: settle
        NumberAnimation { target: ring; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { target: ring; property: "opacity"; to: 0.6; duration: 200; easing.type: Easing.OutQuad }
    }
}
