// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.FileTranscription

// Copy and Export of a finished transcript. An export proposes a file next
// to the source, named after it; a write that fails says so.
RowLayout {
    id: root

    required property ResultDetailViewModel viewModel
    property int exportFormat: 0

    spacing: 8

    SecondaryButtonStyle {
        text: root.viewModel.copyText
        systemImage: root.viewModel.copySymbol
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Copy the transcript to the clipboard")
        Accessible.role: Accessible.Button
        Accessible.name: root.viewModel.copyAccessibleName
        Accessible.onPressAction: clicked()
        onClicked: root.viewModel.copyToClipboard()
    }
    GhostButtonStyle {
        id: exportButton
        text: qsTr("Export")
        systemImage: "square.and.arrow.up"
        ToolTip.visible: hovered && !menu.visible
        ToolTip.delay: 600
        ToolTip.text: qsTr("Save the transcript as a file")
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.description: ToolTip.text
        Accessible.onPressAction: clicked()
        onClicked: menu.open()

        Menu {
            id: menu
            y: exportButton.height
            MenuItem {
                text: qsTr("Plain Text (.txt)")
                Accessible.name: text
                Accessible.onPressAction: triggered()
                onTriggered: {
                    menu.close()
                    root.save(0)
                }
            }
            MenuItem {
                text: qsTr("Markdown (.md)")
                Accessible.name: text
                Accessible.onPressAction: triggered()
                onTriggered: {
                    menu.close()
                    root.save(1)
                }
            }
            MenuItem {
                text: qsTr("JSON (.json)")
                Accessible.name: text
                Accessible.onPressAction: triggered()
                onTriggered: {
                    menu.close()
                    root.save(2)
                }
            }
        }
    }

    function save(format) {
        root.exportFormat = format
        saveDialog.nameFilters = [root.viewModel.exportFilter(format)]
        saveDialog.currentFolder = root.viewModel.exportFolder()
        saveDialog.selectedFile = root.viewModel.exportProposal(format)
        saveDialog.open()
    }

    SaveFileDialog {
        id: saveDialog
        onAccepted: root.viewModel.writeExport(root.exportFormat, selectedFile)
    }

    ThemedDialog {
        id: errorDialog
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        width: 400
        visible: root.viewModel.exportError !== ""
        title: qsTr("Couldn't export the transcript")
        Label {
            width: errorDialog.availableWidth
            wrapMode: Text.Wrap
            text: root.viewModel.exportError
            font: Theme.font.body
        }
        footer: DialogFooter {
            PrimaryButtonStyle {
                text: qsTr("OK")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: errorDialog.close()
            }
        }
        onClosed: root.viewModel.dismissExportError()
    }
}
