// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// The polish model card: what the model is, its size and state, the
// download progress or failure, and the button for the state.
Surface {
    id: root

    required property PolishSettingsViewModel viewModel

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            IconTile {
                Layout.alignment: Qt.AlignTop
                systemImage: "brain.head.profile"
                tileSize: 34
                radius: 8
                symbolSize: 16
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Polish model")
                    font: Theme.font.body
                    color: Theme.palette.ink
                }
                RowLayout {
                    spacing: 8
                    MetadataLabel {
                        text: root.viewModel.sizeText
                        systemImage: "internaldrive"
                        tooltip: root.viewModel.sizeTooltip
                    }
                    MetadataLabel {
                        text: qsTr("On-device")
                        systemImage: "wifi.slash"
                        tooltip: qsTr("Runs fully offline once downloaded.")
                    }
                }
            }
            Item {
                Layout.minimumWidth: 12
            }
            Chip {
                Layout.alignment: Qt.AlignTop
                text: root.viewModel.chipText
                systemImage: root.viewModel.chipSymbol
                tint: root.viewModel.chipTint === "accent" ? Theme.current.accent : Theme.palette[root.viewModel.chipTint]
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: root.viewModel.progressVisible
            spacing: 2

            // The download's progress bar, in the accent on a sunken track.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 6
                radius: 3
                color: Theme.current.surfaceSunken
                Accessible.role: Accessible.ProgressBar
                Accessible.name: root.viewModel.progressText

                Rectangle {
                    width: parent.width * root.viewModel.progressValue
                    height: parent.height
                    radius: parent.radius
                    color: Theme.current.accent
                }
            }
            Text {
                text: root.viewModel.progressText
                font: Theme.font.metadata
                color: Theme.palette.inkTertiary
            }
        }
        Text {
            Layout.fillWidth: true
            visible: root.viewModel.downloadHintVisible
            text: qsTr("AI Polish needs a one-time download to run on this computer. Until you download it, transcripts still get the fast formatting clean-up above.")
            font: Theme.font.caption
            color: Theme.palette.inkSecondary
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            visible: root.viewModel.failureMessage !== ""
            text: root.viewModel.failureMessage
            font: Theme.font.caption
            color: Theme.palette.danger
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            // After a failed load: Remove at the leading edge, apart from Retry.
            SecondaryButtonStyle {
                visible: root.viewModel.extraRemoveVisible
                text: qsTr("Remove")
                systemImage: "trash"
                Accessible.name: qsTr("Remove")
                Accessible.onPressAction: clicked()
                onClicked: root.viewModel.remove()
            }
            Item {
                Layout.fillWidth: true
            }
            PrimaryButtonStyle {
                visible: root.viewModel.actionProminent
                text: root.viewModel.actionText
                systemImage: root.viewModel.actionSymbol
                Accessible.name: root.viewModel.actionText
                Accessible.onPressAction: clicked()
                onClicked: root.viewModel.triggerAction()
            }
            SecondaryButtonStyle {
                visible: !root.viewModel.actionProminent
                enabled: root.viewModel.actionEnabled
                opacity: enabled ? 1 : 0.5
                text: root.viewModel.actionText
                systemImage: root.viewModel.actionSymbol
                Accessible.name: root.viewModel.actionText
                Accessible.onPressAction: clicked()
                onClicked: root.viewModel.triggerAction()
            }
        }
    }
}
