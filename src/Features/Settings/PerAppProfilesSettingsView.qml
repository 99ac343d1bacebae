// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Settings

// The Per-App Profiles page: the header with "Add current app", one card per
// profile (or the empty-state card) and the note on inheritance.
Item {
    id: page

    PerAppProfilesViewModel {
        id: viewModel
        coordinator: AppContext.coordinator
        settings: AppContext.settings
    }

    SettingsTabScaffold {
        anchors.fill: parent
        bottomInset: 20

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            SectionHeader {
                Layout.alignment: Qt.AlignTop
                title: qsTr("Per-App Profiles")
                subtitle: qsTr("Override the model, language, insertion and formatting for individual apps.")
            }
            Item {
                Layout.minimumWidth: 12
            }
            SecondaryButtonStyle {
                Layout.alignment: Qt.AlignTop
                text: qsTr("Add current app")
                systemImage: "plus.app"
                ToolTip.text: qsTr("Create a profile for whichever app is frontmost right now.")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                Accessible.name: qsTr("Add a profile for the current frontmost app")
                Accessible.onPressAction: clicked()
                onClicked: viewModel.addCurrentApp()
            }
        }

        Surface {
            Layout.fillWidth: true
            visible: viewModel.isEmpty

            RowLayout {
                width: parent.width
                spacing: 12

                IconTile {
                    systemImage: "app.badge"
                    tileSize: 38
                    radius: 11
                    symbolSize: 18
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        Layout.fillWidth: true
                        text: qsTr("No app profiles yet")
                        font: Theme.font.bodyEmphasis
                        color: Theme.palette.inkSecondary
                        wrapMode: Text.Wrap
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Switch to the app you want to customize, then choose “Add current app”.")
                        font: Theme.font.caption
                        color: Theme.palette.inkTertiary
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        Repeater {
            model: viewModel.profiles
            ProfileCard {}
        }

        NoteRow {
            Layout.fillWidth: true
            systemImage: "arrow.triangle.branch"
            tint: Theme.current.accent
            fillOpacity: 0.07
            borderOpacity: 0.16
            text: qsTr("Any field left on “Inherit” falls back to your global settings or the active shortcut.")
        }
    }
}
