// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// The common layout of every onboarding page: the tinted symbol tile, the
// title and the subtitle, then the page's own content (the children, each
// filling the width).
ColumnLayout {
    id: root

    property string systemImage
    property string title
    property string subtitle
    property color tint: Theme.current.accent
    default property alias content: slot.data

    spacing: 20

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 16

        Rectangle {
            implicitWidth: 56
            implicitHeight: 56
            radius: 14
            color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.12)
            Accessible.ignored: true

            GradientRim {
                anchors.fill: parent
                cornerRadius: 14
                topColor: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.35)
                bottomColor: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.12)
            }
            SymbolImage {
                anchors.centerIn: parent
                name: root.systemImage
                size: 27
                color: root.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: root.title
                font: Theme.font.largeTitle
                color: Theme.palette.ink
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                text: root.subtitle
                font: Theme.font.body
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
                lineHeight: 1.15
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    ColumnLayout {
        id: slot
        Layout.fillWidth: true
        spacing: 16
    }
}
