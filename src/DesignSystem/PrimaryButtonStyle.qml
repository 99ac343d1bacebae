// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem

// A button in the primary style: the filled, tinted call to action with a
// white rim and a glow of its tint. Pressing dims the fill, drops the glow
// and shrinks it a little; disabled, it shows its tint faintly without rim
// or glow. `text` is shown as given; callers pass translated texts.
T.Button {
    id: control

    // Stretch to the width offered (in a layout) instead of hugging the label.
    property bool fullWidth: false
    // Fill and glow colour; callers pass the theme's accent.
    property color tint: Theme.current.accent
    // The large size.
    property bool large: false
    // Optional symbol before the text.
    property string systemImage

    readonly property var look: Theme.primaryButton(large, down, enabled)

    Layout.fillWidth: fullWidth
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    horizontalPadding: look.horizontalPadding
    verticalPadding: look.verticalPadding
    font: large ? Theme.font.headline : Theme.font.bodyEmphasis
    scale: look.scale
    Behavior on scale {
        enabled: !Theme.reduceMotion
        NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
    }

    contentItem: ButtonLabel {
        text: control.text
        systemImage: control.systemImage
        font: control.font
        color: Theme.palette.onAccent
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
            color: control.tint
            opacity: control.look.shadowOpacity
            Behavior on opacity {
                enabled: !Theme.reduceMotion
                NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: control.look.radius
            color: control.tint
            opacity: control.look.fillOpacity
            Behavior on opacity {
                enabled: !Theme.reduceMotion
                NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: control.look.radius
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, control.look.rimOpacity)
        }
    }
}
