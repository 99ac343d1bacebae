// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.FileTranscription

// A file being transcribed: its stage, live progress and a Cancel button.
Item {
    id: root

    required property ResultDetailViewModel viewModel

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 16

        Item { Layout.fillHeight: true }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 72
            implicitHeight: 72
            radius: 36
            color: Theme.current.accentSoft
            SymbolImage {
                id: symbol
                anchors.centerIn: parent
                name: root.viewModel.runningSymbol
                size: 28
                color: Theme.current.accent
                // A slow pulse while work goes on; one pass with reduced motion.
                SequentialAnimation on opacity {
                    running: root.visible
                    loops: Theme.reduceMotion ? 1 : Animation.Infinite
                    NumberAnimation { from: 1; to: 0.45; duration: 700; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 0.45; to: 1; duration: 700; easing.type: Easing.InOutQuad }
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            spacing: 8
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: root.viewModel.stageName
                font: Theme.font.headline
                color: Theme.palette.inkSecondary
            }
            ProgressBar {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: true
                Layout.maximumWidth: 320
                value: root.viewModel.progress
                Accessible.name: root.viewModel.stageName
                Behavior on value {
                    enabled: !Theme.reduceMotion
                    NumberAnimation { duration: Theme.motion.standard; easing.type: Easing.OutQuad }
                }
                background: Rectangle {
                    implicitHeight: 5
                    radius: 2.5
                    color: Theme.palette.hairline
                }
                contentItem: Item {
                    implicitHeight: 5
                    Rectangle {
                        width: parent.width * root.viewModel.progress
                        height: parent.height
                        radius: 2.5
                        color: Theme.current.accent
                    }
                }
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: root.viewModel.percentText
                font: Theme.font.metadata
                color: Theme.palette.inkSecondary
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: true
                visible: root.viewModel.runningNote !== ""
                text: root.viewModel.runningNote
                font: Theme.font.caption
                color: Theme.palette.inkTertiary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
        SecondaryButtonStyle {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Cancel")
            systemImage: "xmark"
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("Cancel this transcription")
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.description: ToolTip.text
            Accessible.onPressAction: clicked()
            onClicked: root.viewModel.cancel()
        }
        Item { Layout.fillHeight: true }
    }
}
