// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// What a shortcut card says under its editor: that another program holds
// the combination (with a button to record another), a conflict with another
// shortcut, and the typing-key caution. Each shows only with its text.
ColumnLayout {
    id: root

    // The empty text hides a row.
    property string taken
    property string conflict
    property string conflictAccessibleName
    property string caution
    // The editor "Record another" starts.
    property ShortcutEditorViewModel editor

    Layout.fillWidth: true
    spacing: 4
    visible: taken !== "" || conflict !== "" || caution !== ""

    RowLayout {
        Layout.fillWidth: true
        visible: root.taken !== ""
        spacing: 8

        NoteRow {
            Layout.fillWidth: true
            systemImage: "exclamationmark.triangle.fill"
            tint: Theme.palette.warning
            text: root.taken
        }
        SecondaryButtonStyle {
            text: qsTr("Record another")
            systemImage: "pencil"
            Accessible.name: qsTr("Record another shortcut")
            Accessible.onPressAction: clicked()
            onClicked: root.editor.startRecording()
        }
    }
    MessageRow {
        visible: root.conflict !== ""
        systemImage: "exclamationmark.triangle.fill"
        symbolColor: Theme.palette.danger
        textColor: Theme.palette.danger
        text: root.conflict
        Accessible.name: root.conflictAccessibleName
    }
    MessageRow {
        visible: root.caution !== ""
        systemImage: "info.circle.fill"
        symbolColor: Theme.palette.warning
        textColor: Theme.palette.inkSecondary
        text: root.caution
        Accessible.name: root.caution
    }

    component MessageRow: RowLayout {
        id: row
        property string systemImage
        property color symbolColor
        property color textColor
        property string text
        Layout.fillWidth: true
        spacing: 4
        Accessible.role: Accessible.StaticText

        SymbolImage {
            name: row.systemImage
            size: 10
            color: row.symbolColor
        }
        Text {
            Layout.fillWidth: true
            text: row.text
            font: Theme.font.caption
            color: row.textColor
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
