// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// The excluded applications: the header with "Add app", then a card with
// each excluded application's icon, name, identifier and a remove button, or
// the empty state. With history off the card is kept but inert and faded.
ColumnLayout {
    id: root

    required property HistoryPrivacyViewModel viewModel

    Layout.fillWidth: true
    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        SectionHeader {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            title: qsTr("Excluded Apps")
            subtitle: qsTr("Never save history while these apps are frontmost.")
        }
        SecondaryButtonStyle {
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: 4
            text: qsTr("Add app")
            systemImage: "plus"
            enabled: root.viewModel.historyEnabled
            opacity: enabled ? 1 : 0.5
            Accessible.name: qsTr("Add an excluded app")
            Accessible.onPressAction: if (enabled) clicked()
            onClicked: root.viewModel.presentAppPicker()
        }
    }

    Surface {
        Layout.fillWidth: true
        enabled: root.viewModel.historyEnabled
        opacity: enabled ? 1 : 0.5
        Behavior on opacity {
            enabled: !Theme.reduceMotion
            NumberAnimation { duration: Theme.motion.standard }
        }

        ColumnLayout {
            width: parent.width
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                visible: root.viewModel.excludedApps.length === 0
                spacing: 12
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("No excluded apps")

                IconTile {
                    tileSize: 34
                    symbolSize: 16
                    systemImage: "hand.raised"
                    color: Theme.current.surfaceSunken
                    symbolColor: Theme.palette.inkTertiary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        Layout.fillWidth: true
                        text: qsTr("No excluded apps")
                        font: Theme.font.bodyEmphasis
                        color: Theme.palette.inkSecondary
                        wrapMode: Text.Wrap
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Add password managers or other sensitive apps to keep them out of your history.")
                        font: Theme.font.caption
                        color: Theme.palette.inkTertiary
                        wrapMode: Text.Wrap
                    }
                }
            }

            Repeater {
                model: root.viewModel.excludedApps

                ColumnLayout {
                    id: entry
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 8

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        AppIconTile {
                            implicitWidth: 26
                            implicitHeight: 26
                            source: entry.modelData.iconUrl
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Text {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: entry.modelData.name
                                font: Theme.font.body
                                color: Theme.palette.ink
                                elide: Text.ElideRight
                            }
                            Text {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                visible: text !== ""
                                text: entry.modelData.identifier
                                font: Theme.font.metadata
                                color: Theme.palette.inkTertiary
                                elide: Text.ElideMiddle
                            }
                        }
                        IconButton {
                            Layout.leftMargin: 8
                            systemImage: "trash"
                            color: Theme.palette.danger
                            Accessible.name: entry.modelData.removeLabel
                            onClicked: root.viewModel.removeExcluded(entry.modelData.bundleID)
                        }
                    }
                    Divider1px {
                        Layout.fillWidth: true
                        visible: !entry.modelData.isLast
                    }
                }
            }
        }
    }
}
