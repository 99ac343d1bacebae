// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem

// A switch tinted with the theme's accent, with an optional label at the
// leading edge. A click or a screen reader's toggle emits `flipped` with the
// new value for the model to store; `checked` is bound to the model and
// returns to it after every flip, so a refused change never shows as done.
T.Switch {
    id: control

    // The optional visible label (the switch's title in a list of switches).
    property string label
    // The name a screen reader says.
    property string accessibleName
    // The smaller switch of nested lists.
    property bool small: false

    signal flipped(bool on)

    implicitWidth: implicitContentWidth + implicitIndicatorWidth + (label !== "" ? spacing : 0)
    implicitHeight: Math.max(implicitContentHeight, implicitIndicatorHeight)
    spacing: 8
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: flipByUser()
    Accessible.onToggleAction: flipByUser()
    onToggled: {
        const wanted = checked;
        checked = Qt.binding(() => control.value);
        flipped(wanted);
    }

    // The model's value; `checked` follows it.
    property bool value
    checked: value

    function flipByUser() {
        if (enabled)
            flipped(!value);
    }

    indicator: Rectangle {
        readonly property real trackWidth: control.small ? 26 : 32
        readonly property real trackHeight: control.small ? 15 : 18
        implicitWidth: trackWidth
        implicitHeight: trackHeight
        x: control.mirrored ? 0 : control.width - width
        y: (control.height - height) / 2
        radius: height / 2
        // Off, the track is a plain tint of the ink: the sunken surface alone
        // all but vanishes on a light card.
        color: control.checked ? Theme.current.accent
                               : Qt.rgba(Theme.palette.ink.r, Theme.palette.ink.g, Theme.palette.ink.b, 0.16)
        border.width: control.checked ? 0 : 1
        border.color: Theme.palette.hairline
        Behavior on color {
            enabled: !Theme.reduceMotion
            ColorAnimation { duration: Theme.motion.quick }
        }

        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            x: control.checked !== control.mirrored ? parent.width - width - 2 : 2
            color: "white"
            border.width: 0.5
            border.color: Theme.palette.hairline
            Behavior on x {
                enabled: !Theme.reduceMotion
                NumberAnimation { duration: Theme.motion.quick; easing.type: Easing.OutQuad }
            }
        }
    }

    contentItem: Text {
        leftPadding: control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.mirrored ? 0 : control.indicator.width + control.spacing
        visible: control.label !== ""
        text: control.label
        font: control.small ? Theme.font.callout : Theme.font.body
        color: Theme.palette.inkSecondary
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
