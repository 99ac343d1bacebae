// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// A horizontal level meter: a track and a fill over it that is always at
// least a 4-point stub, so silence still shows a bar. Silent for screen
// readers: the card's caption says what it is for.
Item {
    id: root

    // The part to fill, 0 to 1.
    property real fraction: 0

    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.current.surfaceSunken
    }
    Rectangle {
        objectName: "fill"
        height: parent.height
        width: Math.max(root.width * root.fraction, 4)
        radius: height / 2
        color: Theme.palette.signal

        Behavior on width {
            enabled: !Theme.reduceMotion
            NumberAnimation { duration: Theme.motion.levelMeter; easing.type: Easing.OutQuad }
        }
    }
}
