// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.FileTranscription

// The transcript, editable: every keystroke goes to the job at once, and
// copy and the exports read it from there.
ColumnLayout {
    id: root

    required property ResultDetailViewModel viewModel

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        spacing: 4
        SymbolImage {
            name: "pencil.line"
            size: 11
            font.weight: Font.Medium
            color: Theme.palette.inkSecondary
        }
        Text {
            text: qsTr("Transcript")
            font: Theme.font.captionEmphasis
            color: Theme.palette.inkSecondary
            Accessible.ignored: true
        }
        Item { Layout.fillWidth: true }
        Text {
            text: qsTr("Editable")
            font: Theme.font.caption
            color: Theme.palette.inkTertiary
            Accessible.ignored: true
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: 11
        color: Theme.current.surface
        border.width: 1
        border.color: Theme.palette.hairline

        ScrollView {
            anchors.fill: parent
            anchors.margins: 1
            TextArea {
                id: editor
                padding: 12
                text: root.viewModel.editedText
                font: Theme.font.transcript
                color: Theme.palette.ink
                selectionColor: Theme.current.accent
                selectedTextColor: Theme.palette.onAccent
                wrapMode: TextEdit.Wrap
                background: null
                Accessible.name: qsTr("Transcript editor")
                onTextChanged: if (text !== root.viewModel.editedText) root.viewModel.editedText = text
            }
        }
    }
}
