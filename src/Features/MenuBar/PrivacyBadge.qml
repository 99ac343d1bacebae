// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quenvo.DesignSystem

// The "Private" capsule of the panel's header.
Rectangle {
    id: root

    implicitWidth: row.implicitWidth + 14
    implicitHeight: row.implicitHeight + 4
    radius: height / 2
    color: Qt.rgba(Theme.current.surfaceSunken.r, Theme.current.surfaceSunken.g, Theme.current.surfaceSunken.b,
                   0.6 * Theme.current.surfaceSunken.a)
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Runs on this processor, on-device and private")

    ToolTip.visible: hover.hovered
    ToolTip.text: qsTr("Audio and transcripts never leave this computer — everything runs on this processor.")
    HoverHandler { id: hover }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: "cpu"
            size: 8
            font.weight: Font.DemiBold
            color: Theme.palette.inkTertiary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Private")
            font: Theme.font.caption
            color: Theme.palette.inkTertiary
            Accessible.ignored: true
        }
    }
}
