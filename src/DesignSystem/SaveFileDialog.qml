// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem

// The app's save dialog. Set `selectedFile` to the proposed file and open
// it: it starts in that file's folder with its name filled in, adds the
// filter's suffix when the typed name lacks it, asks before replacing a file,
// and on Save sets `selectedFile` to the chosen file and emits accepted().
Dialog {
    id: dialog

    // The proposed file when opened; the chosen one once accepted.
    property url selectedFile
    // Where to start when the proposed file names no folder that exists.
    property url currentFolder
    // The first filter ("Markdown (*.md)") names the type and its suffix.
    property var nameFilters: []
    property string acceptLabel: qsTr("Save")

    readonly property SaveFileDialogModel model: SaveFileDialogModel {}

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(560, parent ? parent.width - 48 : 560)
    height: Math.min(480, parent ? parent.height - 48 : 480)
    modal: true
    focus: true
    title: qsTr("Save")
    padding: 16
    closePolicy: Popup.CloseOnEscape

    palette.window: Theme.current.surfaceRaised
    palette.windowText: Theme.palette.ink
    palette.base: Theme.current.surfaceSunken
    palette.text: Theme.palette.ink
    palette.button: Theme.current.surface
    palette.buttonText: Theme.palette.ink
    palette.light: Theme.current.surface
    palette.midlight: Theme.current.surfaceSunken
    palette.mid: Theme.palette.hairline
    palette.dark: Theme.palette.hairline
    palette.highlight: Theme.current.accent
    palette.highlightedText: Theme.palette.onAccent

    background: Rectangle {
        radius: 12
        color: Theme.current.surfaceRaised
        border.width: 1
        border.color: Theme.palette.hairline
    }
    header: Label {
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        text: dialog.title
        font: Theme.font.headline
        color: Theme.palette.ink
        elide: Text.ElideRight
        leftPadding: 16
        rightPadding: 16
        topPadding: 14
        horizontalAlignment: Text.AlignLeft
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    onAboutToShow: {
        model.propose(selectedFile, nameFilters.length > 0 ? nameFilters[0] : "", currentFolder)
        // The name without its suffix is selected, ready to be typed over.
        const dot = model.fileName.lastIndexOf(".")
        nameField.forceActiveFocus()
        nameField.select(0, dot > 0 ? dot : model.fileName.length)
    }

    function save() {
        if (!model.canSave)
            return
        if (model.replaces) {
            replaceDialog.open()
            return
        }
        finish()
    }
    function finish() {
        selectedFile = model.target
        accept()
    }

    contentItem: ColumnLayout {
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            GhostButtonStyle {
                systemImage: "arrow.up"
                enabled: dialog.model.canGoUp
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: Accessible.name
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Enclosing folder")
                Accessible.onPressAction: clicked()
                onClicked: dialog.model.goUp()
            }
            SymbolImage {
                name: "folder"
                color: Theme.palette.inkSecondary
            }
            Label {
                Layout.fillWidth: true
                text: dialog.model.folderPath
                elide: Text.ElideMiddle
                font: Theme.font.body
                color: Theme.palette.ink
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Folder: %1").arg(text)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 8
            color: Theme.current.surfaceSunken
            border.width: 1
            border.color: Theme.palette.hairlineSoft

            ListView {
                id: entryList
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: dialog.model.entries
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Folders and files")

                delegate: ItemDelegate {
                    required property var modelData
                    width: ListView.view.width
                    padding: 6
                    leftPadding: 10
                    rightPadding: 10
                    contentItem: RowLayout {
                        spacing: 8
                        SymbolImage {
                            name: modelData.isFolder ? "folder" : "doc.text"
                            color: modelData.isFolder ? Theme.current.accent : Theme.palette.inkTertiary
                        }
                        Label {
                            Layout.fillWidth: true
                            text: modelData.name
                            elide: Text.ElideRight
                            font: Theme.font.body
                            color: modelData.isFolder ? Theme.palette.ink : Theme.palette.inkSecondary
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                    Accessible.role: Accessible.ListItem
                    Accessible.name: modelData.accessibleName
                    Accessible.onPressAction: clicked()
                    onClicked: {
                        if (modelData.isFolder)
                            dialog.model.enter(modelData.name)
                        else
                            dialog.model.fileName = modelData.name
                    }
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 10
            rowSpacing: 8

            Label {
                text: qsTr("File name")
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
            }
            TextField {
                id: nameField
                Layout.fillWidth: true
                text: dialog.model.fileName
                font: Theme.font.body
                color: Theme.palette.ink
                topPadding: 6
                bottomPadding: 6
                leftPadding: 8
                rightPadding: 8
                selectionColor: Theme.palette.selection
                selectedTextColor: Theme.palette.ink
                horizontalAlignment: TextInput.AlignLeft
                background: Rectangle {
                    radius: 6
                    color: Theme.current.surface
                    border.width: nameField.activeFocus ? 2 : 1
                    border.color: nameField.activeFocus ? Theme.current.accent : Theme.palette.hairline
                }
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("File name")
                // Typed or set through accessibility alike.
                onTextChanged: dialog.model.fileName = text
                onAccepted: dialog.save()
            }
            Label {
                text: qsTr("Format")
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
                visible: dialog.model.filter !== ""
            }
            Label {
                Layout.fillWidth: true
                text: dialog.model.filter
                font: Theme.font.body
                color: Theme.palette.inkSecondary
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                visible: text !== ""
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Format: %1").arg(text)
            }
        }

        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: dialog.model.problem
            wrapMode: Text.Wrap
            font: Theme.font.callout
            color: Theme.palette.danger
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    footer: RowLayout {
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        spacing: 8
        Item {
            Layout.fillWidth: true
            Layout.leftMargin: 16
        }
        SecondaryButtonStyle {
            Layout.bottomMargin: 16
            text: qsTr("Cancel")
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: dialog.reject()
        }
        PrimaryButtonStyle {
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            text: dialog.acceptLabel
            enabled: dialog.model.canSave
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: dialog.save()
        }
    }

    Dialog {
        id: replaceDialog
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(420, parent ? parent.width - 48 : 420)
        modal: true
        padding: 16
        title: qsTr("Replace the file?")
        palette: dialog.palette
        header: Label {
            LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
            text: replaceDialog.title
            font: Theme.font.headline
            color: Theme.palette.ink
            wrapMode: Text.Wrap
            leftPadding: 16
            rightPadding: 16
            topPadding: 14
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        background: Rectangle {
            radius: 12
            color: Theme.current.surfaceRaised
            border.width: 1
            border.color: Theme.palette.hairline
        }
        contentItem: Label {
            text: dialog.model.replaceQuestion
            wrapMode: Text.Wrap
            font: Theme.font.body
            color: Theme.palette.inkSecondary
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        footer: RowLayout {
            LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
            LayoutMirroring.childrenInherit: true
            spacing: 8
            Item { Layout.fillWidth: true }
            SecondaryButtonStyle {
                Layout.bottomMargin: 16
                text: qsTr("Cancel")
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: replaceDialog.close()
            }
            PrimaryButtonStyle {
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                text: qsTr("Replace")
                tint: Theme.palette.danger
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: clicked()
                onClicked: {
                    replaceDialog.close()
                    dialog.finish()
                }
            }
        }
    }
}
