// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Home

// The microphone test: one button starts and stops the coordinator's test,
// and while it runs a bar follows the loudness of the microphone.
Surface {
    id: root

    required property MicTestCardModel card

    Layout.fillWidth: true
    padding: 16
    radius: 14
    elevation: 1

    RowLayout {
        width: parent.width
        spacing: 12

        SymbolImage {
            Layout.preferredWidth: 24
            name: root.card.symbol
            size: 18
            color: root.card.testing ? Theme.palette.signal : Theme.palette.inkSecondary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: qsTr("Test your microphone")
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                text: root.card.caption
                font: Theme.font.caption
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
            }
        }
        Item {
            Layout.preferredWidth: 12
        }
        MicLevelBar {
            objectName: "micLevelBar"
            visible: root.card.testing
            Layout.preferredWidth: 130
            Layout.preferredHeight: 10
            fraction: root.card.levelFraction
        }
        SecondaryButtonStyle {
            objectName: "micTestButton"
            text: root.card.buttonTitle
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.description: qsTr("Test your microphone")
            Accessible.onPressAction: root.card.toggle()
            onClicked: root.card.toggle()
        }
    }
}
