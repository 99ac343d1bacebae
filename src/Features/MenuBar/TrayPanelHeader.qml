// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.MenuBar

// The panel's header: the icon tile, "Quenvo" with the privacy badge, and
// the live status line.
RowLayout {
    id: root

    required property TrayPanelViewModel viewModel

    spacing: 12

    Rectangle {
        Layout.preferredWidth: 36
        Layout.preferredHeight: 36
        radius: 11
        color: Theme.current.accentSoft
        Accessible.ignored: true

        SymbolImage {
            id: waveform
            anchors.centerIn: parent
            name: "waveform"
            size: 18
            font.weight: Font.DemiBold
            color: Theme.current.accent
            // Runs while listening: the symbol's ink sweeps in steps.
            SequentialAnimation on opacity {
                running: root.viewModel.headerAnimating
                loops: Animation.Infinite
                onRunningChanged: if (!running) waveform.opacity = 1
                NumberAnimation { to: 0.35; duration: 450; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutQuad }
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                text: qsTr("Quenvo")
                font: Theme.font.headline
                color: Theme.palette.ink
            }
            Item { Layout.fillWidth: true }
            PrivacyBadge {}
        }

        // The status word always shows whole; "This processor" follows only
        // when it fits beside it, as in longer languages it does not. A plain
        // row: a layout kept the word's width from before its text changed,
        // and the note was drawn over the new, longer word.
        Row {
            id: statusLine
            objectName: "statusLine"
            Layout.fillWidth: true
            spacing: 5
            Accessible.role: Accessible.StaticText
            Accessible.name: root.viewModel.statusAccessibleName

            StatusDot {
                id: statusDot
                anchors.verticalCenter: parent.verticalCenter
                color: root.viewModel.statusColor
                pulsing: root.viewModel.listening
            }
            Text {
                id: statusWord
                anchors.verticalCenter: parent.verticalCenter
                text: root.viewModel.statusText
                font: Theme.font.callout
                color: root.viewModel.statusTextColor
                Accessible.ignored: true
                Behavior on text {
                    enabled: !Theme.reduceMotion
                    SequentialAnimation {
                        NumberAnimation { target: statusLine; property: "opacity"; to: 0.4; duration: Theme.motion.quick / 2 }
                        PropertyAction {}
                        NumberAnimation { target: statusLine; property: "opacity"; to: 1; duration: Theme.motion.quick / 2 }
                    }
                }
            }
            Row {
                id: processor
                anchors.verticalCenter: parent.verticalCenter
                visible: statusDot.width + statusWord.width + implicitWidth + 2 * statusLine.spacing
                         <= statusLine.width
                spacing: statusLine.spacing
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "·"
                    font: Theme.font.caption
                    color: Theme.palette.inkTertiary
                    Accessible.ignored: true
                }
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "bolt.fill"
                    size: 8
                    color: Theme.palette.inkTertiary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("This processor")
                    font: Theme.font.caption
                    color: Theme.palette.inkTertiary
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }
        }
    }
}
