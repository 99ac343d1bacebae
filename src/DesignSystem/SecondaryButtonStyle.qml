// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem

// A button in the secondary style: the quiet bordered button on the theme's
// surface colour, with a light rim and a faint shadow. It has no disabled look.
T.Button {
    id: control

    // Stretch to the width offered (in a layout) instead of hugging the label.
    property bool fullWidth: false
    // Optional symbol before the text.
    property string systemImage

    readonly property var look: Theme.secondaryButton(down)

    Layout.fillWidth: fullWidth
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    horizontalPadding: look.horizontalPadding
    verticalPadding: look.verticalPadding
    font: Theme.font.bodyEmphasis
    scale: look.scale
    Behavior on scale {
        enabled: !Theme.reduceMotion
        NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
    }

    contentItem: ButtonLabel {
        text: control.text
        systemImage: control.systemImage
        font: control.font
        color: Theme.palette.ink
    }

    background: Item {
        ShadowItem {
            x: -extent
            y: -extent
            width: parent.width + 2 * extent
            height: parent.height + 2 * extent
            cornerRadius: control.look.radius
            blur: control.look.shadowBlur
            offsetY: control.look.shadowOffsetY
            color: Qt.rgba(0, 0, 0, control.look.shadowOpacity)
        }
        Rectangle {
            anchors.fill: parent
            radius: control.look.radius
            color: Theme.current.surface
            opacity: control.look.fillOpacity
        }
        GradientRim {
            anchors.fill: parent
            cornerRadius: control.look.radius
            topColor: Theme.palette.highlight
            bottomColor: "transparent"
        }
        Rectangle {
            anchors.fill: parent
            radius: control.look.radius
            color: "transparent"
            border.width: 1
            border.color: Theme.palette.hairline
        }
    }
}
