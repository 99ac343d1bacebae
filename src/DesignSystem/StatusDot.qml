// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// The small coloured dot of a state, with a ring around it. While `pulsing`
// (and the desktop does not ask for reduced motion) the ring grows to 2.2×
// and fades out every 1.1 s; otherwise it settles back within 0.2 s. The dot
// always takes 8 × 8 points; the ring draws beyond that. A caller that
// redraws at a steady pace anyway sets `pulseTime` (ms), and the pulse is
// drawn at that time instead of animating on its own: one frame then shows
// both changes.
Item {
    id: root

    property color color: Theme.palette.success
    property bool pulsing: false
    property real pulseTime: -1

    readonly property bool stepped: pulsing && !Theme.reduceMotion && pulseTime >= 0
    readonly property bool animating: pulsing && !Theme.reduceMotion && !stepped
    // The pulse's progress 0…1 at pulseTime, eased out as its animation is.
    readonly property real pulseProgress: {
        const p = (Math.max(pulseTime, 0) % 1100) / 1100;
        return p * (2 - p);
    }
    // What the animations move; the ring shows them unless stepped.
    property real ringScale: 1
    property real ringOpacity: 0.6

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
    // Leaving the stepped pulse, the animations go on from where it was.
    onSteppedChanged: {
        if (!stepped) {
            ringScale = 1 + 1.2 * pulseProgress;
            ringOpacity = 0.6 * (1 - pulseProgress);
        }
        updatePulse();
    }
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
        scale: root.stepped ? 1 + 1.2 * root.pulseProgress : root.ringScale
        opacity: root.stepped ? 0.6 * (1 - root.pulseProgress) : root.ringOpacity
    }

    ParallelAnimation {
        id: pulse
        loops: Animation.Infinite
        NumberAnimation { target: root; property: "ringScale"; from: 1; to: 2.2; duration: 1100; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "ringOpacity"; from: 0.6; to: 0; duration: 1100; easing.type: Easing.OutQuad }
    }
    ParallelAnimation {
        id: settle
        NumberAnimation { target: root; property: "ringScale"; to: 1; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "ringOpacity"; to: 0.6; duration: 200; easing.type: Easing.OutQuad }
    }
}
