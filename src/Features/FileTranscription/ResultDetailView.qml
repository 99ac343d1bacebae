// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.FileTranscription

// The selected file: its name and facts, then what its state calls for —
// a notice while it waits, live progress, the failure with "Try again", or
// the editable transcript with copy and export.
Rectangle {
    id: root

    required property FileTranscriptionModel fileModel
    required property FileTranscriptionJob job
    property alias viewModel: detail

    function tint(role) {
        return role === "accent" || role === "accentInk" ? Theme.current[role] : Theme.palette[role]
    }

    color: Theme.current.bg

    ResultDetailViewModel {
        id: detail
        model: root.fileModel
        job: root.job
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                Text {
                    Layout.fillWidth: true
                    text: detail.fileName
                    font: Theme.font.title
                    color: Theme.palette.ink
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Flow {
                    Layout.fillWidth: true
                    visible: detail.hasResult
                    spacing: 8
                    Repeater {
                        model: detail.chips
                        delegate: Chip {
                            required property var modelData
                            text: modelData.text
                            systemImage: modelData.symbol
                            tint: root.tint(modelData.tint)
                            ToolTip.visible: modelData.help !== "" && chipHover.hovered
                            ToolTip.delay: 600
                            ToolTip.text: modelData.help
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.text
                            Accessible.description: modelData.help
                            HoverHandler { id: chipHover }
                        }
                    }
                }
                Text {
                    Layout.fillWidth: true
                    visible: !detail.hasResult
                    text: detail.folderPath
                    font: Theme.font.metadata
                    color: Theme.palette.inkTertiary
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
            }
            ExportControls {
                Layout.alignment: Qt.AlignTop
                visible: detail.showsExport
                viewModel: detail
            }
        }
        Divider1px {}

        EmptyStateView {
            visible: detail.bodyKind === "placeholder"
            systemImage: detail.placeholderSymbol
            title: detail.placeholderTitle
            message: detail.placeholderMessage
        }
        RunningView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: detail.bodyKind === "running"
            viewModel: detail
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: detail.bodyKind === "failure"
            spacing: 16
            Item { Layout.fillHeight: true }
            EmptyStateView {
                Layout.fillHeight: false
                systemImage: "exclamationmark.triangle"
                title: qsTr("Couldn't transcribe")
                message: detail.failureMessage
            }
            PrimaryButtonStyle {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Try again")
                systemImage: "arrow.clockwise"
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: detail.retry()
            }
            Item { Layout.fillHeight: true }
        }
        TranscriptEditor {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16
            visible: detail.bodyKind === "editor"
            viewModel: detail
        }
    }
}
