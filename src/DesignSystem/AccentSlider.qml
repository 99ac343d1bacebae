// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Quenvo.DesignSystem

// A horizontal slider in the theme's colours: the accent fills the track up
// to a round white handle, and the rest of the track is the same quiet fill
// as an off switch, so it reads in the light and the dark appearance alike.
T.Slider {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)
    padding: 2

    background: Item {
        implicitWidth: 160
        implicitHeight: 18
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight

        Rectangle {
            id: track
            width: parent.width
            height: 4
            y: (parent.height - height) / 2
            radius: height / 2
            color: Qt.rgba(Theme.palette.ink.r, Theme.palette.ink.g, Theme.palette.ink.b, 0.16)
        }
        Rectangle {
            x: control.mirrored ? control.visualPosition * track.width : 0
            y: track.y
            width: (control.mirrored ? 1 - control.visualPosition : control.visualPosition) * track.width
            height: track.height
            radius: track.radius
            color: Theme.current.accent
        }
    }

    handle: Rectangle {
        implicitWidth: 16
        implicitHeight: 16
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: width / 2
        color: "white"
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Theme.current.accent : Theme.palette.hairline
    }
}
