// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quenvo.DesignSystem
import Quenvo.Features.Main

ApplicationWindow {
    id: window
    objectName: "main"
    title: window.cmd.sectionTitle
    width: 1020
    height: 680
    minimumWidth: 900
    minimumHeight: 580
    visible: true

    readonly property CoordinatorCommands cmd: AppContext.commands

    menuBar: MenuBar {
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
                text: window.cmd.dictationTitle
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

    MainWindowView {
        anchors.fill: parent
    }
    FocusRing {}
}
