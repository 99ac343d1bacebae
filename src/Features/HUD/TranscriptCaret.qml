// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem
import Quenvo.Features.HUD

// The blinking bar after the live text while more is arriving.
Rectangle {
    id: root

    required property bool reduceMotion
    // When 0 or more: the display's motion time (ms), to which the blink is
    // drawn instead of running on its own timer and fade, so that it changes
    // in the frames the waveform draws anyway (see HUDView).
    property real blinkTime: -1
    readonly property bool stepped: blinkTime >= 0 && !reduceMotion
    property bool blinkOn: true
    property real shownAt: 0

    // Each appearance starts at full opacity.
    onVisibleChanged: {
        blinkOn = true;
        shownAt = blinkTime;
    }
    onSteppedChanged: shownAt = blinkTime

    implicitWidth: 2
    implicitHeight: 17
    radius: 1
    color: Theme.palette.signal
    opacity: stepped ? HUDLooks.caretOpacityAt(blinkTime - shownAt) : HUDLooks.caretOpacity(reduceMotion, blinkOn)
    Accessible.ignored: true

    Behavior on opacity {
        enabled: !root.reduceMotion && !root.stepped
        NumberAnimation { duration: 550; easing.type: Easing.InOutQuad }
    }
    Timer {
        interval: 550
        repeat: true
        // Only while shown: a hidden caret costs nothing.
        running: root.visible && !root.reduceMotion && !root.stepped
        onTriggered: root.blinkOn = !root.blinkOn
    }
}
