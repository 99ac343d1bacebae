// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem

// A square tile in the manner of an application icon: a gradient of `color`
// with a white symbol, a faint white rim and a small shadow. Decoration only:
// the label beside it carries the meaning.
Item {
    id: root

    property string systemImage
    property color color: Theme.current.accent
    // Width and height; every other measure is a fraction of it.
    property real size: 20

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    ShadowItem {
        x: -extent
        y: -extent
        width: parent.width + 2 * extent
        height: parent.height + 2 * extent
        cornerRadius: root.size * 0.28
        blur: 1.5
        offsetY: 0.5
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.28)
    }
    Rectangle {
        anchors.fill: parent
        radius: root.size * 0.28
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.color, 1.16) }
            GradientStop { position: 1; color: root.color }
        }
    }
    SymbolImage {
        anchors.centerIn: parent
        name: root.systemImage
        size: root.size * 0.56
        color: "white"
    }
    Rectangle {
        anchors.fill: parent
        radius: root.size * 0.28
        color: "transparent"
        border.width: 0.5
        border.color: Qt.rgba(1, 1, 1, 0.14)
    }
}
