// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: window
    objectName: "main"
    title: qsTr("Quenvo")
    width: 1020
    height: 680
    minimumWidth: 900
    minimumHeight: 580
    visible: true

    // The menu commands and the status; absent when the window is loaded on
    // its own (tests).
    readonly property var cmd: typeof commands === "undefined" ? null : commands

    menuBar: MenuBar {
        visible: window.cmd !== null
        Menu {
            title: qsTr("Quenvo")
            Action { text: qsTr("Settings…"); shortcut: "Ctrl+,"; onTriggered: window.cmd.openSettings() }
            Action { text: qsTr("Check for Updates…"); onTriggered: window.cmd.checkForUpdates() }
            MenuSeparator {}
            Action { text: qsTr("Quit Quenvo"); shortcut: "Ctrl+Q"; onTriggered: Qt.quit() }
        }
        Menu {
            title: qsTr("Dictation")
            Action {
                text: window.cmd ? window.cmd.dictationTitle : qsTr("Start Dictation")
                shortcut: "Ctrl+D"
                onTriggered: window.cmd.toggleDictation()
            }
            Action { text: qsTr("Cancel Dictation"); shortcut: "Ctrl+."; onTriggered: window.cmd.cancelDictation() }
            MenuSeparator {}
            Action { text: qsTr("History"); shortcut: "Ctrl+Y"; onTriggered: window.cmd.openHistory() }
            Action { text: qsTr("Transcribe File…"); shortcut: "Ctrl+O"; onTriggered: window.cmd.transcribeFile() }
        }
        Menu {
            title: qsTr("Help")
            Action { text: qsTr("Quenvo Help"); onTriggered: window.cmd.openHelp() }
        }
    }

    Shortcut {
        enabled: window.cmd === null
        sequences: [StandardKey.Quit, "Ctrl+Q"]
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "banner"
            Layout.fillWidth: true
            visible: text.length > 0
            text: window.cmd ? window.cmd.banner : ""
            wrapMode: Text.WordWrap
            padding: 12
            color: "white"
            background: Rectangle { color: "#c0392b" }
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 180
            text: qsTr("Quenvo")
            font.pixelSize: 32
        }

        Label {
            objectName: "status"
            Layout.alignment: Qt.AlignHCenter
            text: window.cmd ? window.cmd.statusText : ""
            opacity: 0.7
        }

        Item { Layout.fillHeight: true }
    }
}
