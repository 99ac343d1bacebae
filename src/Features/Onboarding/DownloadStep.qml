// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Onboarding

// The primary model, its state on disk and the one action that fetches it;
// the download goes on in the background when the user moves on.
StepScaffold {
    id: root

    systemImage: "arrow.down.circle"
    title: qsTr("Download your model")
    subtitle: qsTr("Quenvo downloads its speech model once, then runs fully offline. This happens in the background — you can keep going while it finishes.")

    DownloadStepModel {
        id: model
        coordinator: AppContext.coordinator
        Component.onCompleted: appear()
    }

    ColorRole { id: chipTint; role: model.chipTint }

    Surface {
        Layout.fillWidth: true
        padding: 16
        radius: 14
        elevation: 1

        ColumnLayout {
            width: parent.width
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 8
                    color: Theme.current.accentSoft
                    Accessible.ignored: true

                    SymbolImage {
                        anchors.centerIn: parent
                        name: model.modelSymbol
                        size: 16
                        font.weight: Font.DemiBold
                        color: Theme.current.accent
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        Layout.fillWidth: true
                        text: model.modelName
                        font: Theme.font.bodyEmphasis
                        color: Theme.palette.ink
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        Layout.fillWidth: true
                        text: model.detailLine
                        font: Theme.font.caption
                        color: Theme.palette.inkTertiary
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                Chip {
                    text: model.chipText
                    systemImage: model.chipSymbol
                    tint: chipTint.value
                    filled: model.chipFilled
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Model status: %1").arg(text)
                }
            }

            Divider1px { Layout.fillWidth: true }

            RowLayout {
                Layout.fillWidth: true
                visible: model.state === "notDownloaded"

                PrimaryButtonStyle {
                    large: true
                    text: qsTr("Download Model")
                    systemImage: "arrow.down.circle.fill"
                    Accessible.name: text
                    Accessible.onPressAction: model.download()
                    onClicked: model.download()
                }
                Item { Layout.fillWidth: true }
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: model.state === "downloading"
                spacing: 8
                Accessible.role: Accessible.ProgressBar
                Accessible.name: model.progressAccessibleName

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 6
                    radius: 3
                    color: Theme.palette.hairline
                    Accessible.ignored: true

                    Rectangle {
                        width: parent.width * model.fraction
                        height: parent.height
                        radius: 3
                        color: Theme.current.accent
                        Behavior on width {
                            enabled: !Theme.reduceMotion
                            NumberAnimation { duration: Theme.motion.quick }
                        }
                    }
                }
                Row {
                    spacing: 4
                    Text {
                        text: model.percentText
                        font: Theme.font.metadata
                        color: Theme.palette.ink
                        Accessible.ignored: true
                    }
                    Text {
                        text: qsTr("downloaded · runs offline once it's here")
                        font: Theme.font.metadata
                        color: Theme.palette.inkSecondary
                        Accessible.ignored: true
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: model.state === "compiling"
                spacing: 8

                BusyIndicator {
                    implicitWidth: 18
                    implicitHeight: 18
                    running: parent.visible
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Optimising the model for this processor…")
                    font: Theme.font.body
                    color: Theme.palette.inkSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: model.state === "ready"
                spacing: 6

                SymbolImage {
                    name: "checkmark.seal.fill"
                    size: 13
                    color: Theme.palette.success
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Your model is downloaded and ready to use.")
                    font: Theme.font.body
                    color: Theme.palette.success
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: model.state === "failed"
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    text: model.failureMessage
                    textFormat: Text.PlainText
                    font: Theme.font.caption
                    color: Theme.palette.danger
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                SecondaryButtonStyle {
                    text: qsTr("Try Again")
                    systemImage: "arrow.clockwise"
                    Accessible.name: text
                    Accessible.onPressAction: model.download()
                    onClicked: model.download()
                }
            }
        }
    }
}
