// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Quenvo.DesignSystem

// The card container: pads its content, fills a rounded rectangle behind it
// (the theme's raised-to-surface gradient, or a translucent glass fill),
// draws a light rim and a hairline inside its edge, and casts the shadow of
// its elevation. Its single content child sets its size.
T.Pane {
    id: root

    // Corner radius.
    property real radius: 14
    // Shadow level: 0 none, 1 soft, 2 medium, anything else strongest.
    property int elevation: 1
    // "card", "glass" or "thinGlass".
    property string style: "card"

    readonly property var shadow: Theme.shadow(elevation)

    padding: 16
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: Item {
        ShadowItem {
            x: -extent
            y: -extent
            width: parent.width + 2 * extent
            height: parent.height + 2 * extent
            cornerRadius: root.radius
            blur: root.shadow.blur
            offsetY: root.shadow.offsetY
            color: root.shadow.color
            visible: root.shadow.color.a > 0
        }
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            visible: root.style === "card"
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.current.surfaceRaised }
                GradientStop { position: 0.22; color: Theme.current.surface }
                GradientStop { position: 1; color: Theme.current.surface }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            visible: root.style !== "card"
            color: Theme.material(root.style === "thinGlass" ? "thin" : "regular", Theme.dark)
        }
        GradientRim {
            anchors.fill: parent
            cornerRadius: root.radius
            topColor: Theme.palette.highlight
            bottomColor: "transparent"
            opacity: 0.9
        }
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: "transparent"
            border.width: 1
            border.color: Theme.palette.hairline
        }
    }
}
