// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    objectName: "main"
    title: "Quenvo"
    width: 900
    height: 600
    visible: true

    Shortcut {
        sequences: [StandardKey.Quit, "Ctrl+Q"]
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    Label {
        anchors.centerIn: parent
        text: qsTr("Quenvo")
        font.pixelSize: 32
    }
}
