// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quenvo.DesignSystem
import Quenvo.Features.HUD

// A round icon button of the floating display: solid (prominent) or a faint
// disc with a rim, growing a little under the pointer and shrinking while
// pressed. Its tooltip and accessible name carry the key combination.
AbstractButton {
    id: root

    required property string systemImage
    required property color tint
    required property bool prominent
    required property string tooltip
    required property string accessibleName
    required property bool reduceMotion

    readonly property var look: HUDLooks.control(prominent, hovered, pressed)

    implicitWidth: 32
    implicitHeight: 32
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    scale: look.scale

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: tooltip

    Behavior on scale {
        enabled: !root.reduceMotion
        NumberAnimation { duration: root.pressed ? 100 : Theme.motion.quick; easing.type: Easing.OutQuad }
    }

    background: Item {
        ShadowItem {
            visible: root.look.shadowOpacity > 0
            x: -extent
            y: -extent
            width: parent.width + 2 * extent
            height: parent.height + 2 * extent
            cornerRadius: root.width / 2
            blur: root.look.shadowRadius
            offsetY: 1
            color: Qt.alpha(root.tint, root.look.shadowOpacity)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.alpha(root.tint, root.look.fillOpacity)
            border.width: root.look.rimOpacity > 0 ? 1 : 0
            border.color: Qt.alpha(root.tint, root.look.rimOpacity)
        }
    }
    contentItem: SymbolImage {
        name: root.systemImage
        size: root.look.iconSize
        font.bold: true
        color: root.prominent ? Theme.palette.onAccent : root.tint
    }
}
