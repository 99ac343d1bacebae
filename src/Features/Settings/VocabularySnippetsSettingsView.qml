// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Settings

// The Vocabulary & Snippets page: the composer, the vocabulary with its
// import and export, the snippets and the privacy note; the alert of a
// failed import or export.
Item {
    id: page

    property alias composer: composer
    property alias viewModel: viewModel

    VocabularyComposer {
        id: composer
        settings: AppContext.settings
    }

    VocabularySnippetsViewModel {
        id: viewModel
        settings: AppContext.settings
    }

    SettingsTabScaffold {
        anchors.fill: parent
        bottomInset: 20

        VocabularyComposerCard {
            Layout.fillWidth: true
            composer: composer
        }
        VocabularyListSection {
            Layout.fillWidth: true
            viewModel: viewModel
            onImportRequested: importDialog.open()
            onExportRequested: exportDialog.open()
        }
        SnippetListSection {
            Layout.fillWidth: true
            viewModel: viewModel
        }
        NoteRow {
            Layout.fillWidth: true
            systemImage: "lock.shield"
            tint: Theme.palette.success
            text: qsTr("Vocabulary and snippets are applied on-device. Nothing here leaves this computer.")
        }
    }

    SaveFileDialog {
        id: exportDialog
        title: qsTr("Save your vocabulary as a plain-text list.")
        acceptLabel: qsTr("Export")
        currentFolder: viewModel.importFolder
        selectedFile: viewModel.proposedExportFile
        nameFilters: [qsTr("Text files (*.txt)")]
        onAccepted: viewModel.exportTo(selectedFile)
    }

    OpenFileDialog {
        id: importDialog
        title: qsTr("Choose a plain-text file with one term per line.")
        acceptLabel: qsTr("Import")
        currentFolder: viewModel.importFolder
        nameFilters: [qsTr("Text files (*.txt *.text *.md *.csv *.tsv)"), qsTr("All files (*)")]
        onAccepted: files => viewModel.importFrom(files[0])
    }

    ThemedDialog {
        id: alert
        objectName: "fileErrorAlert"
        anchors.centerIn: Overlay.overlay
        modal: true
        width: 420
        visible: viewModel.fileError !== ""
        closePolicy: Popup.CloseOnEscape
        title: qsTr("Couldn’t finish that")
        onClosed: viewModel.dismissFileError()
        Label {
            width: alert.availableWidth
            wrapMode: Text.Wrap
            text: viewModel.fileError
            font: Theme.font.body
            color: Theme.palette.inkSecondary
        }
        footer: DialogFooter {
            PrimaryButtonStyle {
                text: qsTr("OK")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: alert.close()
            }
        }
    }
}
