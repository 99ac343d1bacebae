// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Home

// Says which of microphone and Accessibility access is missing and opens
// the onboarding window, whose steps ask for them.
Surface {
    id: root

    required property HomeViewModel home

    Layout.fillWidth: true
    padding: 16
    radius: 14
    elevation: 1

    RowLayout {
        width: parent.width
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            radius: 8
            color: Theme.palette.signalSoft

            SymbolImage {
                anchors.centerIn: parent
                name: "exclamationmark.shield.fill"
                size: 18
                font.weight: Font.DemiBold
                color: Theme.palette.warning
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: qsTr("Finish setup to dictate anywhere")
                font: Theme.font.bodyEmphasis
                color: Theme.palette.ink
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                text: root.home.permissionsMessage
                font: Theme.font.callout
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
            }
        }
        Item {
            Layout.preferredWidth: 12
        }
        SecondaryButtonStyle {
            text: qsTr("Open Setup")
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: root.home.openSetup()
            onClicked: root.home.openSetup()
        }
    }
}
