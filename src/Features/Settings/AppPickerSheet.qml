// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// The sheet that lists the applications running when it opened; choosing one
// excludes it and closes the sheet. Applications already excluded show a
// check mark and do not respond.
Popup {
    id: sheet

    required property HistoryPrivacyViewModel viewModel

    anchors.centerIn: Overlay.overlay
    width: 380
    padding: 0
    modal: true
    visible: viewModel.isPickingApp
    closePolicy: Popup.CloseOnEscape
    onClosed: viewModel.closePicker()

    background: Rectangle {
        radius: 12
        color: Theme.current.surface
        border.width: 1
        border.color: Theme.palette.hairline
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16

            Text {
                Layout.fillWidth: true
                text: qsTr("Choose an app to exclude")
                font: Theme.font.headline
                color: Theme.palette.ink
                elide: Text.ElideRight
            }
            IconButton {
                systemImage: "xmark.circle.fill"
                color: Theme.palette.inkTertiary
                Accessible.name: qsTr("Close")
                onClicked: sheet.viewModel.closePicker()
            }
        }
        Divider1px {
            Layout.fillWidth: true
        }
        EmptyStateView {
            Layout.fillWidth: true
            Layout.preferredHeight: 280
            visible: sheet.viewModel.pickerApps.length === 0
            systemImage: "macwindow"
            title: qsTr("No other apps running")
            message: qsTr("Launch the app you want to exclude, then try again.")
        }
        ListView {
            Layout.fillWidth: true
            Layout.preferredHeight: 320
            visible: sheet.viewModel.pickerApps.length > 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sheet.viewModel.pickerApps
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

            delegate: Column {
                id: row
                required property var modelData
                width: ListView.view.width

                AbstractButton {
                    width: parent.width
                    implicitHeight: content.implicitHeight + 16
                    enabled: !row.modelData.excluded
                    Accessible.role: Accessible.Button
                    Accessible.name: row.modelData.accessibleName
                    Accessible.onPressAction: if (enabled) clicked()
                    onClicked: sheet.viewModel.exclude(row.modelData.bundleID)

                    background: Rectangle {
                        color: parent.hovered && parent.enabled ? Theme.current.surfaceSunken : "transparent"
                    }
                    contentItem: RowLayout {
                        id: content
                        spacing: 12

                        Item {
                            Layout.leftMargin: 16
                            implicitWidth: 26
                            implicitHeight: 26
                            Image {
                                id: icon
                                anchors.fill: parent
                                source: row.modelData.iconUrl
                                sourceSize.width: 52
                                sourceSize.height: 52
                                fillMode: Image.PreserveAspectFit
                                visible: status === Image.Ready
                            }
                            SymbolImage {
                                anchors.centerIn: parent
                                visible: icon.status !== Image.Ready
                                name: "app"
                                size: 20
                                color: Theme.palette.inkTertiary
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1

                            Text {
                                Layout.fillWidth: true
                                text: row.modelData.name
                                font: Theme.font.body
                                color: Theme.palette.ink
                                elide: Text.ElideRight
                            }
                            Text {
                                Layout.fillWidth: true
                                visible: text !== ""
                                text: row.modelData.identifier
                                font: Theme.font.metadata
                                color: Theme.palette.inkTertiary
                                elide: Text.ElideMiddle
                            }
                        }
                        SymbolImage {
                            Layout.leftMargin: 8
                            Layout.rightMargin: 16
                            visible: row.modelData.excluded
                            name: "checkmark"
                            size: 12
                            color: Theme.current.accent
                        }
                    }
                }
                Divider1px {
                    width: parent.width
                }
            }
        }
    }
}
