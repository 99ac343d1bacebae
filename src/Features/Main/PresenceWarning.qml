// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main

// Asks before the taskbar entry and the tray icon are both off.
Popup {
    id: root

    required property PresenceGuard guard

    modal: true
    visible: guard.warning
    closePolicy: Popup.NoAutoClose
    padding: 20
    width: 420

    background: Rectangle {
        radius: 14
        color: Theme.current.surfaceRaised
        border.width: 1
        border.color: Theme.palette.hairline
    }

    contentItem: ColumnLayout {
        spacing: 12
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.guard.title

        Text {
            Layout.fillWidth: true
            text: root.guard.title
            font: Theme.font.headline
            color: Theme.palette.ink
            wrapMode: Text.WordWrap
        }
        Text {
            Layout.fillWidth: true
            text: root.guard.message
            font: Theme.font.body
            color: Theme.palette.inkSecondary
            wrapMode: Text.WordWrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            SecondaryButtonStyle {
                text: qsTr("Hide Both")
                Accessible.onPressAction: clicked()
                onClicked: root.guard.hideBoth()
            }
            PrimaryButtonStyle {
                text: qsTr("Keep Tray Icon")
                Accessible.onPressAction: clicked()
                onClicked: root.guard.keepTrayIcon()
            }
        }
    }
}
