// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem
import Quenvo.Features.HUD

// The blinking bar after the live text while more is arriving.
Rectangle {
    id: root

    required property bool reduceMotion
    property bool blinkOn: true

    // Each appearance starts at full opacity.
    onVisibleChanged: blinkOn = true

    implicitWidth: 2
    implicitHeight: 17
    radius: 1
    color: Theme.palette.signal
    opacity: HUDLooks.caretOpacity(reduceMotion, blinkOn)
    Accessible.ignored: true

    Behavior on opacity {
        enabled: !root.reduceMotion
        NumberAnimation { duration: 550; easing.type: Easing.InOutQuad }
    }
    Timer {
        interval: 550
        repeat: true
        // Only while shown: a hidden caret costs nothing.
        running: root.visible && !root.reduceMotion
        onTriggered: root.blinkOn = !root.blinkOn
    }
}
