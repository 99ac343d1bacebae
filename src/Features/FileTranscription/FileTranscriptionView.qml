// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.FileTranscription
import Quenvo.Features.Main

// The Transcribe File page: files come in on the left (drop zone, options,
// the queue), the selected file's transcript shows on the right. The queue
// belongs to the window, so it survives switching pages.
Item {
    id: page

    property alias workspace: workspace

    FileTranscriptionWorkspaceModel {
        id: workspace
        fileModel: AppContext.fileTranscription
        settings: AppContext.settings
        onConfirmationRequested: (title, message, action) => confirmDialog.ask(title, message, action)
    }
    Component.onCompleted: workspace.pageShown()

    Rectangle {
        anchors.fill: parent
        color: Theme.current.bg
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        TranscribeSidebar {
            Layout.preferredWidth: 320
            Layout.fillHeight: true
            workspace: workspace
        }
        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: Theme.palette.hairline
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: 280

            // A fresh detail for each selected job (the repeater rebuilds it
            // whenever the selection changes), so its copy confirmation and
            // export error never carry over to another file.
            Repeater {
                model: workspace.fileModel.selectedJob ? [workspace.fileModel.selectedJob] : []
                delegate: ResultDetailView {
                    required property var modelData
                    width: parent ? parent.width : 0
                    height: parent ? parent.height : 0
                    fileModel: workspace.fileModel
                    job: modelData
                }
            }
            EmptyStateView {
                anchors.fill: parent
                visible: workspace.fileModel.selectedJob === null
                systemImage: "doc.text.magnifyingglass"
                title: qsTr("Ready when you are")
                message: qsTr("Drop an audio or video file — or click the panel on the left — and its transcript will appear right here.")
            }
        }
    }

    ConfirmDialog {
        id: confirmDialog
        onAccepted: workspace.confirm()
        onRejected: workspace.dismissConfirmation()
    }
}
