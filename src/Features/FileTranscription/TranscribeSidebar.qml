// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.FileTranscription

// The left column of the Transcribe File page: the drop zone, the options
// of the next transcriptions, the queue and the privacy note.
Rectangle {
    id: root

    required property FileTranscriptionWorkspaceModel workspace

    color: Theme.current.surfaceSunken

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        DropZone {
            Layout.fillWidth: true
            workspace: root.workspace
            onChoose: picker.open()
        }
        OptionsCard {
            Layout.fillWidth: true
            workspace: root.workspace
        }

        // The queue header: "QUEUE", the count, and "Clear finished".
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            spacing: 4

            Text {
                text: qsTr("QUEUE")
                font.family: Theme.textFamily
                font.pixelSize: 10
                font.weight: Font.DemiBold
                font.letterSpacing: 0.6
                color: Theme.palette.inkSecondary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                visible: root.workspace.hasJobs
                text: root.workspace.jobCountText
                font: Theme.font.metadata
                color: Theme.palette.inkTertiary
                Accessible.role: Accessible.StaticText
                Accessible.name: root.workspace.jobCountAccessible
            }
            Item { Layout.fillWidth: true }
            GhostButtonStyle {
                visible: root.workspace.showsClearFinished
                text: qsTr("Clear finished")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Remove completed and failed files from the queue")
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.description: ToolTip.text
                Accessible.onPressAction: clicked()
                onClicked: root.workspace.clearFinished()
            }
        }

        ListView {
            id: queue
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.workspace.hasJobs
            clip: true
            spacing: 8
            bottomMargin: 8
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Queue")
            model: FileJobListModel {
                fileModel: root.workspace.fileModel
            }
            delegate: JobRow {
                required property var job
                required property bool isSelected
                width: ListView.view.width
                rowJob: job
                selected: isSelected
                workspace: root.workspace
            }
        }

        EmptyQueueHint {
            Layout.fillWidth: true
            visible: !root.workspace.hasJobs
        }
        Item {
            Layout.fillHeight: true
            visible: !root.workspace.hasJobs
        }

        // Privacy note.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: footnote.text

            SymbolImage {
                name: "lock.shield"
                size: 10
                color: Theme.palette.inkTertiary
            }
            Text {
                id: footnote
                Layout.fillWidth: true
                text: qsTr("Files are transcribed on this computer. Nothing is uploaded.")
                font: Theme.font.caption
                color: Theme.palette.inkTertiary
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }

    OpenFileDialog {
        id: picker
        multiple: true
        title: qsTr("Choose audio or video files to transcribe on-device.")
        acceptLabel: qsTr("Transcribe")
        nameFilters: root.workspace.nameFilters
        currentFolder: root.workspace.startFolder
        onAccepted: files => root.workspace.addFiles(files)
    }
}
